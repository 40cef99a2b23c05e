/*
 * Cuts a line into runs of equal embedding level, as FriBidi resolves them, then puts those runs
 * in screen order. The runs are first collected in logical order with their levels, which the
 * reordering needs and the result drops. Code points inside a run are not reordered: start and
 * length still refer to the logical line, and rightToLeft tells the caller which way to lay them
 * out.
 */
#include "engine/text/BidiRuns.h"

#include <fribidi.h>

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

struct LevelRun {
  BidiRun run;
  FriBidiLevel level = 0;
};

// Rule L2: from the highest level down to the lowest odd one, reverse every stretch of runs at
// that level or above.
void ReorderRuns(std::vector<LevelRun>& runs) {
  FriBidiLevel highest = 0, lowestOdd = 255;
  for (const LevelRun& r : runs) {
    highest = std::max(highest, r.level);
    if (r.level % 2) lowestOdd = std::min(lowestOdd, r.level);
  }
  // With runs A0 B1 C2 D1 E0, level 2 reverses C alone and level 1 reverses B C D, which gives A D
  // C B E.
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    for (size_t i = 0; i < runs.size();) {
      if (runs[i].level < level) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < runs.size() && runs[end].level >= level) ++end;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(end));
      i = end;
    }
  }
}

}  // namespace

std::vector<BidiRun> VisualRuns(std::u32string_view line) {
  if (line.empty()) return {};
  const auto length = static_cast<FriBidiStrIndex>(line.size());
  const auto* text = reinterpret_cast<const FriBidiChar*>(line.data());
  std::vector<FriBidiCharType> types(line.size());
  std::vector<FriBidiBracketType> brackets(line.size());
  std::vector<FriBidiLevel> levels(line.size());
  fribidi_get_bidi_types(text, length, types.data());
  fribidi_get_bracket_types(text, length, types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0)
    return {{0, line.size(), false}};

  std::vector<LevelRun> runs;
  for (size_t i = 0; i < line.size(); ++i) {
    // A change of level starts a new run: levels 0 0 1 1 give {0, 2, false} and {2, 2, true}.
    if (runs.empty() || runs.back().level != levels[i]) runs.push_back({{i, 0, (levels[i] % 2) != 0}, levels[i]});
    ++runs.back().run.length;
  }
  ReorderRuns(runs);
  std::vector<BidiRun> visual;
  visual.reserve(runs.size());
  for (const LevelRun& r : runs) visual.push_back(r.run);
  return visual;
}

}  // namespace engine
