#pragma once
// The two ways a level decides which of its money bags are out: the spreading order over a
// scene's candidate list, and the per-floor limits of the configuration.
#include <optional>
#include <span>
#include <vector>

#include "game/common/GameConfig.h"

// Fills the slots 1 to candidateCount - 2 of `order` (as far as it has slots) with candidate
// numbers from 1 to candidateCount - 1 that `order` does not hold anywhere yet, each equally
// likely. Slot 0 and the slots past the filled ones keep their values. Every draw is from the
// numbers still free, so it always ends; a slot that finds none free keeps its value. Returns
// the last number drawn, or nothing when none was.
std::optional<int> DrawSpreadingOrder(std::vector<int>& order, int candidateCount);

// Walking the bags in the given order, with their floors (0 to 2): which stay out, so that no
// floor has more than its limit. A floor outside 0 to 2 keeps none. The limits of floors above
// the highest one that has bags go to that one.
std::vector<bool> KeepPerFloor(std::span<const int> floors, GameConfig::BagsPerFloor limits);
