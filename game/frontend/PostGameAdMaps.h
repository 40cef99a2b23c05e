#pragma once
// What the interstitial screen does for each map: the object it shows, the map number it
// remembers, the run flag of the map's routine and the kind of that routine.
#include <optional>

#include "game/common/Level.h"

enum class MapRoutineKind {
  Picture,  // first play: the map's picture for a while, then the road on; later plays load the map
  Direct,   // the map loads after a moment, every time
  Open,     // as Direct, whatever the quit flag says, and without the bag objective
};

struct PostGameAdMap {
  Level level;
  // A named object of the screen (a Level among those with one) or an entry of `newlevels`.
  std::optional<int> newlevel;
  std::optional<int> mapNumber;  // left as it was when empty
  int runFlag;                   // 1 to 27
  MapRoutineKind kind;
  std::optional<int> picture;    // entry of `alllevels`
  float pictureSeconds = 0.f;
};

// Nothing for the maps the screen has no row for (Metro, School).
const PostGameAdMap* FindPostGameAdMap(Level level);
