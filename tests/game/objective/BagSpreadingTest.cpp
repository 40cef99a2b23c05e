/*
 * Checks the two plain functions behind the placing of bags: one draws distinct candidate numbers
 * into the middle of an order, the other decides which bags stay under the limits of their floors.
 * Neither needs a scene, so the tests call them directly on vectors. The draws take their numbers
 * from the engine's shared random generator, and each test that draws seeds it first so that its
 * result can be repeated.
 */
#include "game/objective/BagSpreading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace {

TEST(BagSpreadingTest, FillsTheMiddleSlotsWithDistinctCandidatesAndKeepsTheRest) {
  engine::Random::Seed(3);
  std::vector<int> order(34, 0);
  order[0] = 7;
  order[33] = 99;
  // Twenty candidates fill slots 1 to 18. The free numbers are 1 to 19 without 7, exactly 18 of
  // them, so this draw uses up every one.
  const auto last = DrawSpreadingOrder(order, 20);
  ASSERT_TRUE(last);
  EXPECT_EQ(order[0], 7) << "slot 0 keeps its configured value";
  const std::vector<int> drawn(order.begin() + 1, order.begin() + 19);
  EXPECT_EQ(*last, drawn.back());
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size()) << "no number twice";
  for (int n : drawn) {
    EXPECT_GE(n, 1);
    EXPECT_LT(n, 20);
    EXPECT_NE(n, 7) << "a number the order holds already is not drawn";
  }
  // Slots 19 to 32 lie beyond the drawn range and must still hold 0.
  EXPECT_TRUE(std::all_of(order.begin() + 19, order.begin() + 33, [](int n) { return n == 0; }));
  EXPECT_EQ(order[33], 99);
}

// An order that already holds every candidate number would make a draw-until-new loop spin for
// ever; a short order must not be written past its end.
TEST(BagSpreadingTest, AlwaysEndsAndStaysInsideTheOrder) {
  struct Case {
    const char* name;
    std::vector<int> order;
    int candidates;
  };
  const std::vector<Case> cases = {
      {"every number held already", {0, 1, 2, 3, 4}, 5},
      {"order shorter than the candidates", {0, 0, 0}, 30},
      {"empty order", {}, 10},
      {"one candidate", {0, 0}, 1},
      {"no candidates", {5, 6}, 0},
  };
  engine::Random::Seed(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> order = c.order;
    DrawSpreadingOrder(order, c.candidates);
    ASSERT_EQ(order.size(), c.order.size());
    for (size_t i = 0; i < order.size(); ++i) {
      // A slot may only keep its value or receive a number from 1 up to candidates - 1, and slot 0
      // may not change at all. With one candidate or none that range is empty, so nothing may
      // change.
      if (order[i] != c.order[i]) {
        EXPECT_TRUE(i > 0 && order[i] >= 1 && order[i] < c.candidates) << i;
      }
    }
  }
}

TEST(BagSpreadingTest, AValueOverwrittenInTheOrderCanBeDrawnAgain) {
  engine::Random::Seed(2);
  // 1 to 3 are free from the start; 4 only once slot 1 has given it up.
  std::vector<int> order = {0, 4, 0, 0, 0};
  std::set<int> drawn;
  for (int run = 0; run < 200; ++run) {
    // Each run starts from a copy, so that 4 is held in slot 1 again. Slot 1 can then draw only 1,
    // 2 or 3, and 4 becomes free for slots 2 and 3.
    std::vector<int> copy = order;
    DrawSpreadingOrder(copy, 5);
    drawn.insert(copy.begin() + 1, copy.begin() + 4);
    EXPECT_EQ(std::set<int>(copy.begin() + 1, copy.begin() + 4).size(), 3u);
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4}));
}

TEST(BagSpreadingTest, EveryFreeNumberIsEquallyLikely) {
  engine::Random::Seed(5);
  std::vector<int> counts(5, 0);
  for (int run = 0; run < 4000; ++run) {
    std::vector<int> order = {0, 0, 0};
    DrawSpreadingOrder(order, 5);  // slots 1 and 2 from 1 to 4
    ++counts[static_cast<size_t>(order[1])];
  }
  // 4000 runs over four numbers give 1000 each on average. The spread is about 27, so a margin of
  // 120 passes an even draw but catches a clear bias.
  for (int n = 1; n < 5; ++n) EXPECT_NEAR(counts[static_cast<size_t>(n)], 1000, 120) << n;
}

TEST(BagSpreadingTest, KeepsBagsWhileTheirFloorHasRoom) {
  struct Case {
    const char* name;
    std::vector<int> floors;
    GameConfig::BagsPerFloor limits;
    std::vector<bool> keep;
  };
  const std::vector<Case> cases = {
      {"per-floor limits", {0, 0, 1, 0, 2, 1, 2}, {2, 1, 1}, {true, true, true, false, true, false, false}},
      {"no room anywhere", {0, 1, 2}, {0, 0, 0}, {false, false, false}},
      {"a floor outside the storeys keeps none", {3, -1, 0}, {5, 5, 5}, {false, false, true}},
      {"room for all", {2, 1, 0}, {12, 6, 12}, {true, true, true}},
      {"one storey takes the room of the two it lacks", {0, 0, 0, 0}, {2, 1, 1}, {true, true, true, true}},
      {"two storeys: the top one takes the third's", {1, 1, 0, 1, 0}, {1, 1, 1}, {true, true, true, false, false}},
  };
  // Bags are taken in list order. With limits 2, 1, 1 the fourth bag is the third on floor 0 and
  // goes. In the last case floor 2 has no bags, so floor 1, the highest in use, may keep 1 + 1 = 2
  // and loses its third.
  for (const Case& c : cases) EXPECT_EQ(KeepPerFloor(c.floors, c.limits), c.keep) << c.name;
}

}  // namespace
