#include "engine/storage/ObscuredPrefs.h"

namespace engine {

namespace {

ObscuredStore& FallbackStore() {
  static ObscuredStore store = ObscuredStore::InMemory();
  return store;
}

ObscuredStore*& BoundStore() {
  static ObscuredStore* store = nullptr;
  return store;
}

}  // namespace

void ObscuredPrefs::Bind(ObscuredStore* store) { BoundStore() = store; }

ObscuredStore& ObscuredPrefs::Store() {
  ObscuredStore* store = BoundStore();
  return store ? *store : FallbackStore();
}

int ObscuredPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
std::string ObscuredPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void ObscuredPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void ObscuredPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool ObscuredPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void ObscuredPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

}  // namespace engine
