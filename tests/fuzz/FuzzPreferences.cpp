// The preference file of the data folder: loaded (or kept aside when damaged), read, changed and
// written back.
#include <cstdlib>

#include "engine/storage/PreferenceStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::Quiet(), true);
  (void)quiet;
  fuzz::ClearScratch();
  const auto file = fuzz::PutFile("preferences.json", {data, size});
  engine::PreferenceStore store(file);
  for (const char* key : {"COINS", "musicVolume", "LAST_WIN_DAY", "version", ""}) {
    (void)store.GetInt(key);
    (void)store.GetFloat(key);
    (void)store.GetString(key);
  }
  const int counter = store.GetInt("PLAY_COUNTER") == 7 ? 8 : 7;
  store.SetInt("PLAY_COUNTER", counter);
  // Whatever was loaded, a change reaches the file whole.
  if (store.File() && engine::PreferenceStore(file).GetInt("PLAY_COUNTER") != counter) std::abort();
  return 0;
}
