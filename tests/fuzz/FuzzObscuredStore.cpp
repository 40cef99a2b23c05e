// The obscured store's values file, opened under a fixed key (the seeds were sealed with it), and
// its key file.
#include "engine/storage/ObscuredStore.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr std::string_view kKey = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

void Read(const engine::ObscuredStore& store) {
  for (const char* key : {"COINS", "HOSPITAL_LEVEL", "NEXT_VIDEO", "PLAYING_FIRST_TIME", ""}) {
    (void)store.GetInt(key);
    (void)store.GetString(key);
    (void)store.HasKey(key);
  }
}

}  // namespace

// The first byte picks the file: even, the values; odd, the key file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::Quiet(), true);
  (void)quiet;
  if (size == 0) return 0;
  fuzz::ClearScratch();
  const bool keyFile = data[0] & 1;
  fuzz::PutFile(keyFile ? engine::ObscuredStore::kKeyFile : engine::ObscuredStore::kValuesFile, {data + 1, size - 1});
  engine::ObscuredStore store =
      keyFile ? engine::ObscuredStore::Open(fuzz::Scratch()) : engine::ObscuredStore::Open(fuzz::Scratch(), kKey);
  Read(store);
  store.SetInt("COINS", store.GetInt("COINS") + 1);
  Read(store);
  return 0;
}
