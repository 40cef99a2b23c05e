// The play scripts of --play.
#include <string>

#include "app/PlayScript.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto script = ParsePlayScript(fuzz::Text(data, size), error);
  // A refused script says why, briefly.
  if (!script && (error.empty() || error.size() > 400)) std::abort();
  return 0;
}
