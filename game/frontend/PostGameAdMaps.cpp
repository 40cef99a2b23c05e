/*
 * Holds the table that tells the interstitial screen what to show for a level and how to move on.
 * Two helpers build the rows, one for levels with a named object and one for those in `newlevels`,
 * and the lookup searches by level.
 */
#include "game/frontend/PostGameAdMaps.h"

#include <algorithm>
#include <array>

namespace {

using enum MapRoutineKind;

// The test is whether a picture is given, not its value, so entry 0 would count and get its 4 s.
constexpr PostGameAdMap Named(Level level, int number, int flag, MapRoutineKind kind, std::optional<int> picture = {}) {
  return {level, std::nullopt, number, flag, kind, picture, picture ? 4.f : 0.f};
}

// The MonsterHospital row, for example, shows newlevels[0], sets lvl2 to 8, uses run flag 8 and
// shows alllevels[7] for 5 s.
constexpr PostGameAdMap Newer(Level level, int newlevel, std::optional<int> number, int flag, MapRoutineKind kind,
                              std::optional<int> picture = {}, float seconds = 4.f) {
  return {level, newlevel, number, flag, kind, picture, picture ? seconds : 0.f};
}

// Run flags must stay distinct and below 28, the size of PostGameAd::map; a shared flag would make
// one map's visit suppress another's picture.
constexpr std::array kMaps{
    Named(Level::Mansion, 1, 1, Direct),
    Named(Level::Hospital, 6, 2, Direct),
    Named(Level::HOSPITALv2, 2, 3, Picture, 2),
    Named(Level::FOREST, 3, 4, Picture, 3),
    Named(Level::Factory, 4, 5, Picture, 4),
    Named(Level::Schoolv2, 5, 6, Picture, 5),
    Named(Level::garge, 7, 7, Picture, 6),
    Newer(Level::MonsterHospital, 0, 8, 8, Picture, 7, 5.f),
    Newer(Level::MonsterCastle, 1, 10, 9, Picture, 8),
    Newer(Level::DesertedForest, 2, 9, 10, Picture, 9),
    Newer(Level::OldVillage, 3, 11, 11, Picture, 10),
    Newer(Level::SkullsVillage, 4, 15, 12, Picture, 11),
    Newer(Level::TheNewHospital, 5, 14, 13, Picture, 12),
    Newer(Level::MilitaryDistrict, 6, 13, 14, Picture, 13),
    Newer(Level::oldcity, 7, 12, 15, Picture, 14),
    Newer(Level::Prison, 8, std::nullopt, 16, Open),
    Newer(Level::Map1, 9, 16, 17, Picture, 16),
    Newer(Level::Map2, 10, 17, 18, Picture, 17),
    Newer(Level::Map3, 11, 18, 19, Picture, 18),
    Newer(Level::Map4, 12, 19, 20, Picture, 19),
    Newer(Level::Map5, 13, 20, 21, Picture, 20),
    Newer(Level::Map6, 14, 21, 22, Picture, 21),
    Newer(Level::Map7, 15, 22, 23, Picture, 22),
    Newer(Level::Map8, 16, 23, 24, Picture, 23, 5.f),
    Newer(Level::Map9, 17, 24, 25, Picture, 24, 5.f),
    Newer(Level::Map10, 18, 25, 26, Picture, 25, 5.f),
    Newer(Level::OpenW, 19, std::nullopt, 27, Open),
};

}  // namespace

// The pointer leads into static storage, so routines may keep it across their waits.
const PostGameAdMap* FindPostGameAdMap(Level level) {
  auto it = std::ranges::find(kMaps, level, &PostGameAdMap::level);
  return it == kMaps.end() ? nullptr : &*it;
}
