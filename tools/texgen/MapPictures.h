#pragma once
// The level choice's picture of each map: a painted view into the place, made from the map's
// own surfaces under its light and fog, so a player knows it before walking in. A map still to
// come gets a boarded-up doorway. Written as "map_KEY.png" for each map key of the level choice.
#include <filesystem>

namespace texgen {

bool WriteMapPictures(const std::filesystem::path& folder);

}  // namespace texgen
