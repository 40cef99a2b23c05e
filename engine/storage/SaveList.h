#pragma once
// The one file form of every saved list (bools, 32-bit integers, floats, strings):
//
//   offset size
//        0    4  magic "HRSV"
//        4    2  format version (1), little-endian
//        6    1  element type: 1 bool, 2 int, 3 float, 4 string
//        7    1  0
//        8    4  element count
//       12    4  payload size in bytes
//       16   16  BLAKE2b-128 of bytes 0-15 and the payload
//       32       payload: a byte 0 or 1 per bool; 4 bytes per int or float (IEEE bits);
//                a 4-byte length and the bytes per string
//
// The checksum finds damage, not tampering: saved lists hold nothing secret.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using SaveList = std::variant<std::vector<bool>, std::vector<int>, std::vector<float>, std::vector<std::string>>;

std::string EncodeSaveList(const SaveList& list);

struct DecodedSaveList {
  std::optional<SaveList> list;
  std::string problem;  // why there is no list: "not a save file", "truncated", ...
};
DecodedSaveList DecodeSaveList(std::string_view bytes);

}  // namespace engine
