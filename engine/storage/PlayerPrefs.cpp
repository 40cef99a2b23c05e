/*
 * Forwards the static preference calls to one PreferenceStore for the whole process, looked up
 * anew on each call. Store() returns the bound store or, when there is none, a fallback that lives
 * in memory. Values set before Bind stay in the fallback and are not carried over to the store
 * bound later.
 */
#include "engine/storage/PlayerPrefs.h"

namespace engine {

namespace {

PreferenceStore& FallbackStore() {
  // Built on first use and kept until exit, so values set while nothing is bound are found again
  // after a later Bind(nullptr).
  static PreferenceStore store = PreferenceStore::InMemory();
  return store;
}

PreferenceStore*& BoundStore() {
  static PreferenceStore* store = nullptr;
  return store;
}

}  // namespace

void PlayerPrefs::Bind(PreferenceStore* store) { BoundStore() = store; }

PreferenceStore& PlayerPrefs::Store() {
  PreferenceStore* store = BoundStore();
  return store ? *store : FallbackStore();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }

}  // namespace engine
