#pragma once
// Inside engine/nav only: a tile of a cached mesh checked before Detour sees it. Detour trusts
// every count and index of a tile, and the cache's checksum only finds accidents, so a crafted
// file could make it read or write past the tile.
#include <optional>
#include <span>
#include <string>

namespace engine {

// Nothing when the tile's header agrees with its size and every index in it points inside the
// tile; else what is wrong. `maxPolys` is what one tile of the mesh may hold.
std::optional<std::string> CheckTile(std::span<const unsigned char> tile, int maxPolys);

}  // namespace engine
