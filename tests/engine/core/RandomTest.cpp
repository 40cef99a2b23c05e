/*
 * Checks the shared random generator for replay and for the range and spread of its draws. Random
 * keeps one global state, so each test seeds it before drawing, which makes even the statistical
 * checks give the same result on each run. DrawSequence and SameBits together compare whole
 * sequences bit for bit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

// One draw of each kind, so a replay check covers every mapping from bits to numbers.
struct Draws {
  float value = 0.f;
  int integer = 0;
  float real = 0.f;
  Vector3 inside;
  Vector3 on;
  Vector2 circle;
};

std::vector<Draws> DrawSequence(uint64_t seed) {
  Random::Seed(seed);
  std::vector<Draws> draws(50);
  for (Draws& d : draws) {
    // Braced initializers run from left to right, so the order of the draws is fixed; as function
    // arguments they could run in any order.
    d = {Random::Value(),          Random::Range(-20, 20),
         Random::Range(-2.f, 3.f), Random::InsideUnitSphere(),
         Random::OnUnitSphere(),   Random::InsideUnitCircle()};
  }
  return draws;
}

bool SameBits(const std::vector<Draws>& a, const std::vector<Draws>& b) {
  auto same = [](const Draws& l, const Draws& r) {
    // Compares single floats because the vectors' own equality tolerates small differences and
    // would hide a drift.
    return l.value == r.value && l.integer == r.integer && l.real == r.real && l.inside.x == r.inside.x &&
           l.inside.y == r.inside.y && l.inside.z == r.inside.z && l.on.x == r.on.x && l.on.y == r.on.y &&
           l.on.z == r.on.z && l.circle.x == r.circle.x && l.circle.y == r.circle.y;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

TEST(RandomTest, SameSeedReplaysTheSameSequence) {
  EXPECT_TRUE(SameBits(DrawSequence(42), DrawSequence(42)));
  EXPECT_FALSE(SameBits(DrawSequence(42), DrawSequence(43)));

  std::array<int, 10> first{};
  std::array<int, 10> second{};
  std::iota(first.begin(), first.end(), 0);
  std::iota(second.begin(), second.end(), 0);
  Random::Seed(7);
  std::shuffle(first.begin(), first.end(), Random::Generator());
  Random::Seed(7);
  std::shuffle(second.begin(), second.end(), Random::Generator());
  EXPECT_EQ(first, second);
}

// Saved runs replay only if these stay fixed: std::mt19937_64 yields the same bits under
// every standard library and the maps to numbers are ours, so the values hold everywhere.
TEST(RandomTest, SequenceIsPinnedAcrossBuilds) {
  Random::Seed(1);
  std::vector<int> rolls;
  for (int i = 0; i < 8; ++i) {
    rolls.push_back(Random::Range(0, 100));
  }
  // A change in how many bits a draw uses, or how they map to a number, breaks this list.
  EXPECT_EQ(rolls, (std::vector<int>{28, 62, 30, 46, 84, 9, 28, 65}));
  Random::Seed(1);
  EXPECT_FLOAT_EQ(Random::Value(), 0.133876637f);
}

TEST(RandomTest, IntegerRangeStaysInBoundsAndCoversEveryValue) {
  Random::Seed(3);
  std::array<int, 6> counts{};
  for (int i = 0; i < 60000; ++i) {
    const int roll = Random::Range(1, 7);
    ASSERT_GE(roll, 1);
    ASSERT_LT(roll, 7);
    // The asserts above must come first, as they keep this index within 0..5.
    ++counts[roll - 1];
  }
  for (int count : counts) {
    // 60000 / 6 = 10000 per face with a standard deviation near 91, so 500 is a wide margin.
    EXPECT_NEAR(count, 10000, 500);
  }
  for (int i = 0; i < 1000; ++i) {
    const int roll = Random::Range(-3, -1);
    ASSERT_TRUE(roll == -3 || roll == -2) << roll;
  }
}

TEST(RandomTest, IntegerRangeEdgeCases) {
  Random::Seed(5);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed range returns the lower bound.
  EXPECT_EQ(Random::Range(5, 3), 5);
  EXPECT_EQ(Random::Range(9, 10), 9);
  // The widest range must not overflow on the way.
  for (int i = 0; i < 1000; ++i) {
    // The width is 2^32 - 1, which doesn't fit in an int.
    const int roll = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(roll, INT_MAX);
  }
}

TEST(RandomTest, FloatDrawsStayInTheirRanges) {
  Random::Seed(11);
  double sum = 0.0;
  for (int i = 0; i < 20000; ++i) {
    const float value = Random::Value();
    ASSERT_GE(value, 0.f);
    ASSERT_LE(value, 1.f);
    sum += value;
    const float real = Random::Range(-2.5f, 4.f);
    ASSERT_GE(real, -2.5f);
    // Unlike the integer version, the upper end is allowed here.
    ASSERT_LE(real, 4.f);
  }
  EXPECT_NEAR(sum / 20000.0, 0.5, 0.01);
  EXPECT_EQ(Random::Range(3.f, 3.f), 3.f);
}

TEST(RandomTest, GeometricDrawsStayInsideOrOnTheShape) {
  Random::Seed(13);
  Vector3 insideSum;
  Vector3 onSum;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const Vector3 inside = Random::InsideUnitSphere();
    ASSERT_LE(inside.SqrMagnitude(), 1.f);
    const Vector3 on = Random::OnUnitSphere();
    ASSERT_NEAR(on.Magnitude(), 1.f, 1e-6f);
    const Vector2 circle = Random::InsideUnitCircle();
    ASSERT_LE(circle.SqrMagnitude(), 1.f);
    insideSum += inside;
    onSum += on;
  }
  // Uniform shapes centre on the origin.
  EXPECT_LT((insideSum / kDraws).Magnitude(), 0.02f);
  // Points on the surface lie further out than those inside, so their mean scatters more and gets
  // a wider limit.
  EXPECT_LT((onSum / kDraws).Magnitude(), 0.03f);
}

}  // namespace
}  // namespace engine
