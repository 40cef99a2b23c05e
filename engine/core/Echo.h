#pragma once
// Input echoed into a message (a play-script line, a flag, a value) is cut to a readable length,
// so a hostile five-megabyte line makes a short message.
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

inline constexpr std::size_t kEchoLength = 80;

// `input` itself when short, else its first bytes and how many were left out.
inline std::string Echo(std::string_view input, std::size_t maxLength = kEchoLength) {
  if (input.size() <= maxLength) return std::string(input);
  std::size_t cut = maxLength;
  // Never in the middle of a UTF-8 sequence.
  while (cut > 0 && (static_cast<unsigned char>(input[cut]) & 0xc0) == 0x80) --cut;
  return fmt::format("{}... ({} more bytes)", input.substr(0, cut), input.size() - cut);
}

}  // namespace engine
