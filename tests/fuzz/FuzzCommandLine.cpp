// The command line: the input is the arguments, separated by NUL bytes.
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args;
  std::string_view rest = fuzz::Text(data, size);
  while (!rest.empty()) {
    const auto end = rest.find('\0');
    args.emplace_back(rest.substr(0, end));
    // Two NULs in a row give an empty argument between them; a NUL at the very end adds none.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  std::string error;
  const auto options = ParseCommandLine(args, error);
  // A refusal must explain itself in 1 to 400 bytes; aborting reports the input to the fuzzer.
  if (!options && (error.empty() || error.size() > 400)) std::abort();
  return 0;
}
