#pragma once
// The store window's pictures for products that are not maps: one sign for each kind (a monster's
// eyes in the dark, a stranger's shape, the night of a mode, a radar's sweep, a heap of coins),
// "store_KIND.png", and the coin beside every price, "coin.png" (white on transparent, tinted by
// the scene).
#include <filesystem>

namespace texgen {

bool WriteStorePictures(const std::filesystem::path& folder);

}  // namespace texgen
