// The save files of the data folder ("savedGame99.gd" and its sisters): decoded, and loaded
// through the facade as a list of each element type.
#include <string>
#include <vector>

#include "engine/storage/SaveFiles.h"
#include "engine/storage/SaveList.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::Quiet(), true);
  (void)quiet;
  const auto decoded = engine::DecodeSaveList(fuzz::Text(data, size));
  // What decodes encodes back to the same bytes.
  if (decoded.list && engine::EncodeSaveList(*decoded.list) != fuzz::Text(data, size)) std::abort();

  fuzz::ClearScratch();
  engine::SaveFiles::Bind(fuzz::Scratch());
  for (const char* name : {"bools.gd", "ints.gd", "floats.gd", "strings.gd"}) fuzz::PutFile(name, {data, size});
  (void)engine::SaveFiles::Load<bool>("bools.gd", std::vector<bool>(88, false));
  (void)engine::SaveFiles::Load<int>("ints.gd", {0, 0, 0});
  (void)engine::SaveFiles::Load<float>("floats.gd", {0.3f});
  (void)engine::SaveFiles::Load<std::string>("strings.gd", {"7.1"});
  engine::SaveFiles::Bind(std::nullopt);
  return 0;
}
