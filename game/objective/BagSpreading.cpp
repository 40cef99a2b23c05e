#include "game/objective/BagSpreading.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/Random.h"

namespace {

bool Holds(const std::vector<int>& order, int number) { return std::ranges::find(order, number) != order.end(); }

}  // namespace

std::optional<int> DrawSpreadingOrder(std::vector<int>& order, int candidateCount) {
  std::vector<int> unused;
  for (int number = 1; number < candidateCount; ++number)
    if (!Holds(order, number)) unused.push_back(number);
  std::optional<int> last;
  const int end = std::min(candidateCount - 1, static_cast<int>(order.size()));
  for (int slot = 1; slot < end && !unused.empty(); ++slot) {
    const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(unused.size())));
    const int replaced = std::exchange(order[slot], unused[pick]);
    last = order[slot];
    unused[pick] = unused.back();
    unused.pop_back();
    // The value this slot held is free again once nothing else in the order holds it.
    if (replaced >= 1 && replaced < candidateCount && !Holds(order, replaced)) unused.push_back(replaced);
  }
  return last;
}

std::vector<bool> KeepPerFloor(std::span<const int> floors, GameConfig::BagsPerFloor limits) {
  // A map with fewer storeys than its row (a one-storey map that plays by the hospital's rules)
  // would leave too few bags out for its target: the storeys it lacks lend their room to its top one.
  int top = -1;
  for (int floor : floors)
    if (floor >= 0 && floor < static_cast<int>(limits.size())) top = std::max(top, floor);
  for (size_t f = static_cast<size_t>(top) + 1; top >= 0 && f < limits.size(); ++f)
    limits[static_cast<size_t>(top)] += std::exchange(limits[f], 0);
  const int total = std::accumulate(limits.begin(), limits.end(), 0);
  GameConfig::BagsPerFloor kept{};
  int keptInAll = 0;
  std::vector<bool> keep(floors.size(), false);
  for (size_t i = 0; i < floors.size(); ++i) {
    const int floor = floors[i];
    if (floor < 0 || floor >= static_cast<int>(kept.size())) continue;
    const auto f = static_cast<size_t>(floor);
    if (keptInAll >= total || kept[f] >= limits[f]) continue;
    keep[i] = true;
    ++kept[f];
    ++keptInAll;
  }
  return keep;
}
