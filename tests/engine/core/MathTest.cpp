/*
 * Checks the maths types against hand-worked results, starting with the space conventions: x
 * right, y up, z forward, left-handed, with turns applied as roll, then pitch, then yaw. The later
 * groups build on those conventions, since rotations are mostly judged by comparing with
 * Quaternion::Euler or by where they send an axis. Many tests run a table of cases through one
 * loop, with a trace or label that names the failing row. EXPECT_EQ on vectors and quaternions
 * goes through their own tolerant equality, whose limits have tests here too, while bare floats
 * compare exactly or with a stated tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
namespace {

// The sine and cosine of 45 degrees, so the two equal components of a unit vector halfway between
// two axes.
constexpr float kHalfSqrt2 = 0.70710678f;
// Passed as the maximum speed to SmoothDamp when a test wants no cap on the motion.
constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

// Gives the other quaternion for the same rotation: rotating a vector uses products of two
// components, so the signs cancel.
Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Angles compare modulo 360, so 359.99999 matches 0.
void ExpectAnglesNear(Vector3 actual, Vector3 expected, float tolerance) {
  // The failing line prints the whole vector, because near a pole one wrong angle makes sense only
  // beside the other two.
  EXPECT_NEAR(Mathf::DeltaAngle(actual.x, expected.x), 0.f, tolerance) << "x of " << actual;
  EXPECT_NEAR(Mathf::DeltaAngle(actual.y, expected.y), 0.f, tolerance) << "y of " << actual;
  EXPECT_NEAR(Mathf::DeltaAngle(actual.z, expected.z), 0.f, tolerance) << "z of " << actual;
}

// ExpectAnglesNear would accept 360 or -90 as 0 or 270, so the half-open range [0, 360) needs this
// check of its own.
void ExpectInReadBackRange(Vector3 e) {
  for (float angle : {e.x, e.y, e.z}) {
    EXPECT_GE(angle, 0.f) << e;
    EXPECT_LT(angle, 360.f) << e;
  }
}

// ---- Space conventions ----

TEST(MathConventionTest, EulerTurnsAxesTheAgreedWay) {
  struct Case {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
  };
  // Positive yaw turns forward to the right, positive pitch aims it down and positive roll lifts
  // right towards up. For {30, 60, 0}, the pitch first gives (0, -0.5, 0.866), then the yaw splits
  // 0.866 into x = 0.866 * sin 60 = 0.75 and z = 0.866 * cos 60 = 0.433. In {90, 90, 0} the pitch
  // takes up to forward and the yaw takes that to right; in the other order the result would be
  // forward.
  const std::vector<Case> cases = {
      {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
      {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
      {{0, 180, 0}, Vector3::Forward(), Vector3::Back()},
      {{0, 90, 0}, Vector3::Right(), Vector3::Back()},
      {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
      {{-90, 0, 0}, Vector3::Forward(), Vector3::Up()},
      {{90, 0, 0}, Vector3::Up(), Vector3::Forward()},
      {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
      {{0, 0, 90}, Vector3::Up(), Vector3::Left()},
      {{45, 0, 0}, Vector3::Forward(), {0, -kHalfSqrt2, kHalfSqrt2}},
      {{0, 45, 0}, Vector3::Forward(), {kHalfSqrt2, 0, kHalfSqrt2}},
      {{30, 60, 0}, Vector3::Forward(), {0.75f, -0.5f, 0.4330127f}},
      // Pairs of axes pin the order: X before Y, Z before Y, Z before X.
      {{90, 90, 0}, Vector3::Up(), Vector3::Right()},
      {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
      {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Euler" << c.euler << " * " << c.input);
    EXPECT_EQ(Quaternion::Euler(c.euler) * c.input, c.expected);
    // The overload with three floats must agree with the one that takes a vector, as later tests
    // use both freely.
    EXPECT_EQ(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z) * c.input, c.expected);
  }
}

TEST(MathConventionTest, CrossFollowsTheLeftHandedAxes) {
  // Each product of two axes gives the third in the cycle right, up, forward. Swapping the
  // operands would flip the sign.
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

TEST(MathConventionTest, LookRotationMatchesEulerAngles) {
  struct Case {
    Vector3 forward;
    Vector3 up;
    Quaternion expected;
  };
  // Neither input needs unit length, and up need not be perpendicular: {0, 1, 1} loses its forward
  // part and gives no roll. Past 120 degrees the w component falls below 0.5 in size and the trace
  // of the rotation matrix, 1 + 2 cos(angle), turns negative, so a conversion from axes to a
  // quaternion can't rely on w alone. The last rows fix the fallbacks: a zero up still aims
  // forward, and a zero forward gives identity.
  const std::vector<Case> cases = {
      {Vector3::Forward(), Vector3::Up(), Quaternion::Identity()},
      {Vector3::Right(), Vector3::Up(), Quaternion::Euler(0, 90, 0)},
      {Vector3::Left(), Vector3::Up(), Quaternion::Euler(0, 270, 0)},
      {Vector3::Back(), Vector3::Up(), Quaternion::Euler(0, 180, 0)},
      {{1, 0, 1}, Vector3::Up(), Quaternion::Euler(0, 45, 0)},
      {{0, -1, 1}, Vector3::Up(), Quaternion::Euler(45, 0, 0)},
      {{3, 0, 0}, Vector3::Up(), Quaternion::Euler(0, 90, 0)},
      {Vector3::Forward(), Vector3::Right(), Quaternion::Euler(0, 0, 270)},
      {Vector3::Forward(), {0, 1, 1}, Quaternion::Identity()},
      // Turns past 120 degrees about each axis.
      {{-1, 0, -1}, Vector3::Up(), Quaternion::Euler(0, 225, 0)},
      {{0, -1, -1}, {0, -1, 1}, Quaternion::Euler(135, 0, 0)},
      {Vector3::Forward(), {-1, -1, 0}, Quaternion::Euler(0, 0, 135)},
      // Forward parallel to up: pitch straight down or up, no roll.
      {Vector3::Down(), Vector3::Up(), Quaternion::Euler(90, 0, 0)},
      {Vector3::Up(), Vector3::Up(), Quaternion::Euler(-90, 0, 0)},
      {Vector3::Right(), Vector3::Zero(), Quaternion::Euler(0, 90, 0)},
      {Vector3::Zero(), Vector3::Up(), Quaternion::Identity()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "LookRotation" << c.forward << ", up " << c.up);
    // Either sign of the quaternion passes, so the table doesn't fix which hemisphere LookRotation
    // returns.
    EXPECT_EQ(Quaternion::LookRotation(c.forward, c.up), c.expected);
  }
}

TEST(MathConventionTest, LookRotationAimsForwardAndKeepsUpInItsPlane) {
  const Vector3 up = Vector3::Up();
  // None of these has unit length by design, and the last points almost straight up, where little
  // of up is left to set the roll.
  for (Vector3 direction : {Vector3{0.3f, -0.2f, 0.9f}, Vector3{-5, 1, -2}, Vector3{0, 0.999f, 0.01f}}) {
    SCOPED_TRACE(testing::Message() << "direction " << direction);
    const Quaternion q = Quaternion::LookRotation(direction, up);
    EXPECT_EQ(q * Vector3::Forward(), direction.Normalized());
    const Vector3 rotatedUp = q * Vector3::Up();
    // The cross product is normal to the plane through direction and up, so a zero dot means no
    // sideways roll. It is normalized because for the near-vertical direction its length is only
    // about 0.01, which would make the tolerance far too loose.
    EXPECT_NEAR(Vector3::Dot(rotatedUp, Vector3::Cross(direction, up).Normalized()), 0.f, 1e-5f);
    // The plane check also passes for an upside-down result; the positive dot rules that out.
    EXPECT_GT(Vector3::Dot(rotatedUp, up), 0.f);
    EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.f, 1e-6f);
  }
}

// ---- Euler read-back ----

TEST(QuaternionEulerTest, ReadsBackInZeroTo360) {
  struct Case {
    Vector3 input;
    Vector3 expected;
  };
  // Whole laps drop out, so 765 reads back as 765 - 720 = 45. At pitch 90 yaw and roll turn about
  // the same line, and only their difference counts: 30 - 20 = 10. At pitch -90 it is their sum:
  // 30 + 20 = 50. In both cases the read-back puts everything in yaw and reports roll 0.
  const std::vector<Case> cases = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{80, 350, 5}, {80, 350, 5}},
      {{-30, 0, 0}, {330, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{0, 0, -10}, {0, 0, 350}},
      {{0, 765, 0}, {0, 45, 0}},
      {{0, -0.001f, 0}, {0, 359.999f, 0}},
      // Past the pole, pitch folds back and yaw and roll turn half round.
      {{100, 0, 0}, {80, 180, 180}},
      // At the poles roll folds into yaw.
      {{90, 30, 0}, {90, 30, 0}},
      {{-90, 30, 0}, {270, 30, 0}},
      {{90, 30, 20}, {90, 10, 0}},
      {{-90, 30, 20}, {270, 50, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Euler" << c.input);
    const Vector3 e = Quaternion::Euler(c.input).EulerAngles();
    // The range goes first because the next check compares modulo 360 and can't tell 0 from 360.
    ExpectInReadBackRange(e);
    ExpectAnglesNear(e, c.expected, 1e-3f);
  }
}

TEST(QuaternionEulerTest, RoundTripKeepsTheRotationIncludingNearThePoles) {
  // The values crowd towards 90 because there yaw and roll become hard to tell apart and rounding
  // in the pitch is largest. 180 and 270 come back as other, equivalent angles.
  for (float x : {-90.f, -89.9999f, -60.f, 0.f, 45.f, 89.99f, 89.999f, 89.9999f, 90.f, 180.f, 270.f}) {
    for (float y : {0.f, 90.f, 200.f, 359.f}) {
      for (float z : {0.f, 45.f, 300.f}) {
        SCOPED_TRACE(testing::Message() << "Euler(" << x << ", " << y << ", " << z << ")");
        const Quaternion q = Quaternion::Euler(x, y, z);
        const Vector3 e = q.EulerAngles();
        ExpectInReadBackRange(e);
        const Quaternion back = Quaternion::Euler(e);
        // Compares what the rotations do, not their angles, since several angle triples describe
        // one rotation. Forward and up together fix it fully; forward alone would miss a wrong
        // roll.
        EXPECT_EQ(back * Vector3::Forward(), q * Vector3::Forward());
        EXPECT_EQ(back * Vector3::Up(), q * Vector3::Up());
      }
    }
  }
}

// ---- Quaternion algebra ----

TEST(QuaternionTest, ProductAppliesTheRightOperandFirst) {
  // Turns about mixed axes don't commute, so a product with swapped operands would fail here.
  const Quaternion a = Quaternion::Euler(10, 70, -20);
  const Quaternion b = Quaternion::Euler(-35, 5, 60);
  for (Vector3 v : {Vector3::Forward(), Vector3{1, 2, 3}, Vector3{-4, 0.5f, 2}}) {
    EXPECT_EQ((a * b) * v, a * (b * v)) << v;
  }
  // Yaw then pitch is not pitch then yaw.
  const Quaternion yaw = Quaternion::Euler(0, 90, 0);
  const Quaternion pitch = Quaternion::Euler(90, 0, 0);
  // Pitch acts first and takes up to forward, then yaw takes forward to right. In the next line
  // yaw acts first and leaves up alone, so only the pitch shows.
  EXPECT_EQ((yaw * pitch) * Vector3::Up(), Vector3::Right());
  EXPECT_EQ((pitch * yaw) * Vector3::Up(), Vector3::Forward());
  // Turns about one shared axis simply add up: 30 + 60 = 90.
  EXPECT_EQ(Quaternion::Euler(0, 30, 0) * Quaternion::Euler(0, 60, 0), Quaternion::Euler(0, 90, 0));
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
  const Quaternion q = Quaternion::Euler(25, -140, 75);
  const Vector3 v{1, -2, 0.5f};
  EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
  EXPECT_EQ(Quaternion::Inverse(q) * (q * v), v);
  // Length does not matter for the inverse.
  const Quaternion scaled{q.x * 3, q.y * 3, q.z * 3, q.w * 3};
  // Negating x, y and z is enough only at unit length. Here the squared length is 9, so without
  // dividing by it the product would have w = 9 and a dot with itself of 81.
  const Quaternion unit = Quaternion::Inverse(scaled) * scaled;
  EXPECT_EQ(unit, Quaternion::Identity());
  EXPECT_NEAR(Quaternion::Dot(unit, unit), 1.f, 1e-5f);
}

TEST(QuaternionTest, AngleAxisAndNormalizedHandleDegenerateInput) {
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Up()), Quaternion::Euler(0, 90, 0));
  // The axis is normalized first, so its length must not change the angle; a zero axis names no
  // direction and gives identity.
  EXPECT_EQ(Quaternion::AngleAxis(90, {0, 5, 0}), Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Right()), Quaternion::Euler(90, 0, 0));
  EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::Zero()), Quaternion::Identity());

  // Dividing by a length of zero would fill the result with NaN, so the fallback is the rotation
  // that does nothing.
  const Quaternion zero{0, 0, 0, 0};
  EXPECT_EQ(zero.Normalized(), Quaternion::Identity());
  // The length is 5, hence 3 / 5 and 4 / 5.
  const Quaternion n = Quaternion{0, 3, 0, 4}.Normalized();
  EXPECT_FLOAT_EQ(n.y, 0.6f);
  EXPECT_FLOAT_EQ(n.w, 0.8f);
}

TEST(QuaternionTest, EqualityTreatsBothHemispheresAsOneRotation) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_EQ(q, Negated(q));
  // The two are 1 degree apart, so their dot is cos 0.5 = 0.99996. An equality based on the dot
  // needs a margin finer than about 4e-5 to tell them apart.
  EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
}

TEST(QuaternionTest, AngleIsTheShortestTurnInDegrees) {
  const Quaternion quarter = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), quarter), 90.f, 1e-4f);
  // The dot is negative here, and taken with its sign it would give 2 * acos(-0.7071) = 270
  // degrees.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Negated(quarter)), 90.f, 1e-4f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.f, 1e-4f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 180, 0)), 180.f, 1e-4f);
  // The cosine of half this angle differs from 1 by only about 4e-9, which a float rounds away. An
  // angle taken from acos would come out as 0 and miss the tolerance.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0.01f, 0, 0)), 0.01f, 1e-4f);
  // This is an exact float comparison: rounding in the dot must not leave a tiny angle between
  // equal rotations.
  EXPECT_EQ(Quaternion::Angle(quarter, quarter), 0.f);
}

TEST(QuaternionTest, FromToRotationTakesFromOntoTo) {
  struct Case {
    Vector3 from;
    Vector3 to;
  };
  // Opposite vectors have a zero cross product and no single turning axis, so the function must
  // choose a perpendicular one. Both axis-aligned and slanted pairs are listed, because a fixed
  // helper axis could be parallel to one of them. The row with 0.001 covers the nearly parallel
  // end.
  const std::vector<Case> cases = {
      {Vector3::Forward(), Vector3::Right()},
      {Vector3::Forward(), {1, 2, 3}},
      {{2, 0, 0}, {0, 0, -5}},
      {{1, 1, 0}, {1, 1, 0.001f}},
      {Vector3::Up(), Vector3::Down()},
      {Vector3::Right(), Vector3::Left()},
      {Vector3::Forward(), Vector3::Back()},
      {{1, 2, 3}, {-1, -2, -3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " to " << c.to);
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    // Both sides are normalized since a rotation keeps length and the inputs differ in theirs.
    EXPECT_EQ(q * c.from.Normalized(), c.to.Normalized());
    // Shortest: the turn is no bigger than the angle between the two.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(c.from, c.to), 1e-2f);
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right()), Quaternion::Euler(0, 90, 0));
  // A zero vector has no direction to turn from, so the answer is no turn.
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Right()), Quaternion::Identity());
}

// ---- Interpolation ----

TEST(QuaternionInterpolationTest, SlerpHitsEndpointsAndMidpoint) {
  const Quaternion a = Quaternion::Identity();
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  EXPECT_EQ(Quaternion::Slerp(a, b, 0), a);
  EXPECT_EQ(Quaternion::Slerp(a, b, 1), b);
  EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
  // Off the midpoint an even blend matters: a quarter of 90 must be 22.5 degrees.
  EXPECT_EQ(Quaternion::Slerp(a, b, 0.25f) * Vector3::Forward(),
            Quaternion::Euler(0, 22.5f, 0) * Vector3::Forward());
  // Slerp clamps the blend factor to 0..1, whereas SlerpUnclamped carries on along the same arc: 2
  // * 90 = 180, and -0.5 * 90 = -45.
  EXPECT_EQ(Quaternion::Slerp(a, b, 2), b);
  EXPECT_EQ(Quaternion::Slerp(a, b, -1), a);
  EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 180, 0));
  EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, -0.5f), Quaternion::Euler(0, -45, 0));
}

TEST(QuaternionInterpolationTest, BlendsTakeTheShortWayRound) {
  const Quaternion a = Quaternion::Identity();
  // 270 degrees one way is 90 the other.
  EXPECT_EQ(Quaternion::Slerp(a, Quaternion::Euler(0, 270, 0), 0.5f), Quaternion::Euler(0, -45, 0));
  // At one half, Lerp and Slerp agree by symmetry, so both can share the expected value; at other
  // factors Lerp would drift slightly from an even turn.
  EXPECT_EQ(Quaternion::Lerp(a, Quaternion::Euler(0, 270, 0), 0.5f), Quaternion::Euler(0, -45, 0));
  // The same rotation stored in the other hemisphere.
  const Quaternion flipped = Negated(Quaternion::Euler(0, 90, 0));
  // Blending towards the stored sign would follow the long arc and end up at yaw -135 instead of
  // 45.
  EXPECT_EQ(Quaternion::Slerp(a, flipped, 0.5f), Quaternion::Euler(0, 45, 0));
  EXPECT_EQ(Quaternion::Lerp(a, flipped, 0.5f), Quaternion::Euler(0, 45, 0));
}

TEST(QuaternionInterpolationTest, NearlyEqualRotationsBlendSmoothly) {
  // Slerp's usual weights divide by the sine of the angle between the inputs, here about 9e-5, so
  // this pair tests the nearly degenerate end.
  const Quaternion b = Quaternion::Euler(0, 0.01f, 0);
  const Quaternion mid = Quaternion::Slerp(Quaternion::Identity(), b, 0.5f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), mid), 0.005f, 1e-4f);
  EXPECT_NEAR(std::sqrt(Quaternion::Dot(mid, mid)), 1.f, 1e-6f);
  // A straight blend cuts inside the unit sphere: for these inputs the raw length is about 0.98,
  // so Lerp has to normalize its result.
  const Quaternion lerped = Quaternion::Lerp(Quaternion::Identity(), Quaternion::Euler(50, 0, 0), 0.3f);
  EXPECT_NEAR(std::sqrt(Quaternion::Dot(lerped, lerped)), 1.f, 1e-6f);
}

TEST(QuaternionInterpolationTest, RotateTowardsStepsWithoutOvershooting) {
  const Quaternion from = Quaternion::Identity();
  const Quaternion to = Quaternion::Euler(0, 90, 0);
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0));
  // The step is in degrees and stops at the target. A zero or negative step stays at the start and
  // never turns away from the target.
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 0), from);
  EXPECT_EQ(Quaternion::RotateTowards(from, to, -10), from);
  // 300 degrees is 60 the other way, so a step of 20 goes to -20.
  EXPECT_EQ(Quaternion::RotateTowards(from, Quaternion::Euler(0, 300, 0), 20), Quaternion::Euler(0, -20, 0));
}

// ---- Matrices ----

TEST(MatrixTest, TrsScalesThenRotatesThenTranslates) {
  const Vector3 t{1, -2, 3};
  const Quaternion r = Quaternion::Euler(20, 45, -10);
  // The scale is uneven on purpose: with equal factors, scaling before or after the rotation would
  // look the same.
  const Vector3 s{2, 0.5f, 3};
  const Matrix4x4 m = Matrix4x4::TRS(t, r, s);
  for (Vector3 p : {Vector3::Zero(), Vector3{1, 1, 1}, Vector3{-3, 4, 0.25f}}) {
    EXPECT_EQ(m.MultiplyPoint(p), t + r * Vector3::Scale(s, p)) << p;
    // A vector is a direction or offset, so it takes the scale and rotation but not the
    // translation.
    EXPECT_EQ(m.MultiplyVector(p), r * Vector3::Scale(s, p)) << p;
  }
  // Column-major, translation in the last column, as OpenGL reads it.
  EXPECT_FLOAT_EQ(m.m[12], 1);
  EXPECT_FLOAT_EQ(m.m[13], -2);
  EXPECT_FLOAT_EQ(m.m[14], 3);
  EXPECT_FLOAT_EQ(m.m[15], 1);
}

TEST(MatrixTest, InverseRoundTripsPointsAndGivesIdentity) {
  // A quarter turn puts zeros on the diagonal, which needs pivoting.
  const std::vector<Matrix4x4> matrices = {
      Matrix4x4::TRS({5, 0, -7}, Quaternion::Euler(-30, 120, 15), {1.5f, 2, 0.25f}),
      Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 1}),
      Matrix4x4::TRS({0, 0, 0}, Quaternion::Euler(90, 90, 0), {2, 3, 4}),
  };
  for (const Matrix4x4& m : matrices) {
    const Matrix4x4 inverse = m.Inverse();
    for (Vector3 p : {Vector3::Zero(), Vector3{1, 2, 3}, Vector3{-4, 8, 1.5f}}) {
      EXPECT_EQ(inverse.MultiplyPoint(m.MultiplyPoint(p)), p) << p;
    }
    // The elements are compared one by one as well, which also covers the bottom row and names the
    // entry that is off.
    const Matrix4x4 product = m * inverse;
    const Matrix4x4 identity = Matrix4x4::Identity();
    for (int i = 0; i < 16; ++i) {
      EXPECT_NEAR(product.m[i], identity.m[i], 1e-5f) << "element " << i;
    }
  }
}

TEST(MatrixTest, ProductAppliesTheRightOperandFirst) {
  const Matrix4x4 a = Matrix4x4::TRS({0, 1, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  const Matrix4x4 b = Matrix4x4::TRS({3, 0, 0}, Quaternion::Euler(45, 0, 0), {1, 1, 1});
  const Vector3 p{1, 2, 3};
  // The translations and the scale of 2 make the order visible: b has to move the point before a
  // turns and doubles it.
  EXPECT_EQ((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)));
}

TEST(MatrixTest, TransposeOfARotationIsItsInverse) {
  // Holds only without scale or translation: scale would have to be inverted, and transposing
  // would move a translation into the bottom row.
  const Matrix4x4 rotation = Matrix4x4::TRS(Vector3::Zero(), Quaternion::Euler(10, 200, 30), Vector3::One());
  const Matrix4x4 transposed = rotation.Transpose();
  const Matrix4x4 inverse = rotation.Inverse();
  for (int i = 0; i < 16; ++i) {
    EXPECT_NEAR(transposed.m[i], inverse.m[i], 1e-6f) << "element " << i;
  }
  // Entry (row 1, column 0) sits at index 1 and (row 0, column 1) at index 4, so this pins the
  // swap itself.
  EXPECT_FLOAT_EQ(transposed.m[1], rotation.m[4]);
}

TEST(MatrixTest, SingularInverseIsAllZeros) {
  // Zero scale in y flattens space onto a plane, so the lost height can't be recovered and no
  // inverse exists. Callers get zeros, not infinities or NaN.
  const Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 30, 0), {1, 0, 1});
  for (float value : flat.Inverse().m) {
    EXPECT_EQ(value, 0.f);
  }
}

TEST(MatrixTest, PerspectiveMapsTheFrustumOntoOpenGlClipSpace) {
  // 90 degrees vertically, twice as wide as high.
  const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 0.5f, 100);
  // The camera looks along +z, and the near plane 0.5 lands on -1 and the far plane 100 on 1.
  // MultiplyPoint must divide by w for this to hold.
  EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.5f}).z, -1.f, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, 100}).z, 1.f, 1e-5f);
  // At distance 10 the half height is 10 * tan 45 = 10 and the half width twice that, so (20, 10)
  // is the corner. The point (-10, -5) lies halfway to the opposite one.
  const Vector3 topRight = p.MultiplyPoint({20, 10, 10});
  EXPECT_NEAR(topRight.x, 1.f, 1e-5f);
  EXPECT_NEAR(topRight.y, 1.f, 1e-5f);
  const Vector3 bottomLeft = p.MultiplyPoint({-10, -5, 10});
  EXPECT_NEAR(bottomLeft.x, -0.5f, 1e-5f);
  EXPECT_NEAR(bottomLeft.y, -0.5f, 1e-5f);
}

// ---- Vectors ----

TEST(Vector3Test, EqualityToleratesFloatNoiseOnly) {
  // The tolerance lies between 5e-6 and 2e-5. The extra parentheses keep the commas inside the
  // braces from splitting the macro's arguments.
  EXPECT_EQ((Vector3{1, 2, 3}), (Vector3{1 + 5e-6f, 2, 3}));
  EXPECT_NE((Vector3{1, 2, 3}), (Vector3{1 + 2e-5f, 2, 3}));
  EXPECT_EQ((Vector2{1, 2}), (Vector2{1, 2 + 5e-6f}));
  EXPECT_NE((Vector2{1, 2}), (Vector2{1, 2 + 2e-5f}));
}

TEST(Vector3Test, NormalizedKeepsZeroAndTinyVectorsAtZero) {
  EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
  // The vector counts as having no usable direction; dividing by its length would blow up noise to
  // the full unit vector (1, 0, 0).
  EXPECT_EQ((Vector3{1e-6f, 0, 0}).Normalized(), Vector3::Zero());
  EXPECT_EQ((Vector3{3, 4, 0}).Normalized(), (Vector3{0.6f, 0.8f, 0}));
  EXPECT_EQ(Vector2{}.Normalized(), Vector2{});
  EXPECT_EQ((Vector2{0, -2}).Normalized(), (Vector2{0, -1}));
}

TEST(Vector3Test, AngleIsUnsignedDegreesAndPreciseWhenSmall) {
  EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90.f, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3::Left()), 90.f, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3::Back()), 180.f, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), {0, 0, 5}), 0.f, 1e-4f);
  // 0.001 radians is 0.0573 degrees. The cosine is then only some eight float steps below 1, each
  // worth about 0.003 degrees, so an angle from acos would miss this tolerance.
  EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), {1e-3f, 0, 1}), 0.0572958f, 1e-5f);
  EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Forward()), 0.f);
}

TEST(Vector3Test, StepsAndClampsStopAtTheirLimits) {
  const Vector3 target{10, 0, 0};
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), target, 3), (Vector3{3, 0, 0}));
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), target, 30), target);
  // With no distance left there is no direction to step in, and the result must still be the
  // target.
  EXPECT_EQ(Vector3::MoveTowards(target, target, 1), target);
  EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), target, 2), target);
  EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), target, -1), Vector3::Zero());
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero(), target, 2), (Vector3{20, 0, 0}));
  // The length is 5, so clamping to 2.5 halves each component; the shorter vector in the next line
  // stays as it is.
  EXPECT_EQ(Vector3::ClampMagnitude({3, 4, 0}, 2.5f), (Vector3{1.5f, 2, 0}));
  EXPECT_EQ(Vector3::ClampMagnitude({1, 0, 0}, 2), (Vector3{1, 0, 0}));
  EXPECT_EQ(Vector2::Lerp({0, 0}, {4, 2}, 3), (Vector2{4, 2}));
  EXPECT_FLOAT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5.f);
}

TEST(Vector3Test, ProjectOnPlaneRemovesTheNormalPart) {
  EXPECT_EQ(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::Up()), (Vector3{1, 0, 3}));
  EXPECT_EQ(Vector3::ProjectOnPlane({1, 2, 3}, {0, 4, 0}), (Vector3{1, 0, 3}));
  // The normal needs no unit length: the dot is 1 + 3 = 4, the squared length 2, so 4 / 2 = 2
  // times (1, 0, 1) is removed. A zero normal defines no plane and leaves the vector unchanged.
  EXPECT_EQ(Vector3::ProjectOnPlane({1, 2, 3}, {1, 0, 1}), (Vector3{-1, 2, 1}));
  EXPECT_EQ(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::Zero()), (Vector3{1, 2, 3}));
}

TEST(Vector3SmoothDampTest, ReachesTheTargetWithoutOvershooting) {
  const Vector3 target{10, 0, -5};
  Vector3 position;
  Vector3 velocity;
  float previousDistance = Vector3::Distance(position, target);
  for (int frame = 0; frame < 180; ++frame) {
    // SmoothDamp updates velocity in place, so the same variable has to go into each frame. The
    // 180 frames make 3 seconds, ten times the smooth time.
    position = Vector3::SmoothDamp(position, target, velocity, 0.3f, kNoSpeedLimit, 1.f / 60.f);
    const float distance = Vector3::Distance(position, target);
    ASSERT_LE(distance, previousDistance) << "frame " << frame;
    ASSERT_LE(position.x, target.x) << "frame " << frame;
    previousDistance = distance;
  }
  EXPECT_LT(previousDistance, 1e-2f);
}

TEST(Vector3SmoothDampTest, MaxSpeedLimitsEachStep) {
  Vector3 position;
  Vector3 velocity;
  constexpr float kStep = 1.f / 60.f;
  for (int frame = 0; frame < 60; ++frame) {
    const Vector3 next = Vector3::SmoothDamp(position, {100, 0, 0}, velocity, 0.5f, 2.f, kStep);
    // At 2 units per second a frame may cover 2 / 60 = 0.033 units; the factor 1.01 leaves room
    // for rounding.
    ASSERT_LE(Vector3::Distance(position, next), 2.f * kStep * 1.01f) << "frame " << frame;
    position = next;
  }
  // One second at the cap gives at most about 2 units, so passing 1 shows that the cap slows the
  // motion without stalling it.
  EXPECT_GT(position.x, 1.f);
}

TEST(Vector3SmoothDampTest, ClampsAFastArrivalAndIgnoresAZeroStep) {
  // At this speed a step of 0.1 seconds would run far past the target 1 unit away. The result must
  // be the target itself, with the velocity cleared so that the next step doesn't shoot on.
  Vector3 velocity{500, 0, 0};
  const Vector3 arrived =
      Vector3::SmoothDamp(Vector3::Zero(), {1, 0, 0}, velocity, 0.3f, kNoSpeedLimit, 0.1f);
  EXPECT_EQ(arrived, (Vector3{1, 0, 0}));
  EXPECT_EQ(velocity, Vector3::Zero());

  velocity = {1, 2, 3};
  // With no time passed, neither position nor velocity may change; a speed worked out as distance
  // over time would divide by zero.
  const Vector3 still = Vector3::SmoothDamp({4, 4, 4}, Vector3::Zero(), velocity, 0.3f, kNoSpeedLimit, 0.f);
  EXPECT_EQ(still, (Vector3{4, 4, 4}));
  EXPECT_EQ(velocity, (Vector3{1, 2, 3}));
  // A zero smooth time must not divide by zero.
  const Vector3 snapped =
      Vector3::SmoothDamp({4, 4, 4}, Vector3::Zero(), velocity, 0.f, kNoSpeedLimit, 1.f / 60.f);
  EXPECT_FALSE(std::isnan(snapped.x));
}

// ---- Scalars ----

TEST(MathfTest, ScalarHelpers) {
  struct Case {
    const char* what;
    float actual;
    float expected;
  };
  // DeltaAngle answers in (-180, 180], so 180 and 540 both give 180, and 190 becomes 190 - 360 =
  // -170. LerpAngle doesn't wrap its result: 350 + 20 * 0.5 stays 360. MoveTowardsAngle returns
  // the target as given on arrival, 10 and not 370. PingPong repeats every 2 * 2 = 4, so 5 counts
  // as 1. SmoothStep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625, times 10. An empty
  // InverseLerp range gives 0.
  const std::vector<Case> cases = {
      {"Clamp above", Mathf::Clamp(5, 0, 3), 3},
      {"Clamp below", Mathf::Clamp(-5, 0, 3), 0},
      {"Clamp01", Mathf::Clamp01(1.5f), 1},
      {"Lerp clamps", Mathf::Lerp(2, 4, 1.5f), 4},
      {"LerpUnclamped", Mathf::LerpUnclamped(2, 4, 1.5f), 5},
      {"InverseLerp", Mathf::InverseLerp(10, 20, 15), 0.5f},
      {"InverseLerp reversed", Mathf::InverseLerp(20, 10, 12), 0.8f},
      {"InverseLerp clamps", Mathf::InverseLerp(10, 20, 30), 1},
      {"InverseLerp empty", Mathf::InverseLerp(10, 10, 30), 0},
      {"MoveTowards step", Mathf::MoveTowards(10, 0, 3), 7},
      {"MoveTowards arrives", Mathf::MoveTowards(0, 10, 30), 10},
      {"Repeat negative", Mathf::Repeat(-1, 360), 359},
      {"Repeat past", Mathf::Repeat(370, 360), 10},
      {"PingPong rising", Mathf::PingPong(1.5f, 2), 1.5f},
      {"PingPong falling", Mathf::PingPong(3, 2), 1},
      {"PingPong second lap", Mathf::PingPong(5, 2), 1},
      {"DeltaAngle across 0", Mathf::DeltaAngle(350, 10), 20},
      {"DeltaAngle backwards", Mathf::DeltaAngle(10, 350), -20},
      {"DeltaAngle half turn", Mathf::DeltaAngle(0, 180), 180},
      {"DeltaAngle laps", Mathf::DeltaAngle(0, 540), 180},
      {"DeltaAngle whole laps", Mathf::DeltaAngle(720, 0), 0},
      {"DeltaAngle negative", Mathf::DeltaAngle(-190, 0), -170},
      {"LerpAngle across 0", Mathf::LerpAngle(350, 10, 0.5f), 360},
      {"LerpAngle clamps", Mathf::LerpAngle(10, 350, 2), -10},
      {"MoveTowardsAngle step", Mathf::MoveTowardsAngle(350, 10, 5), 355},
      {"MoveTowardsAngle arrives", Mathf::MoveTowardsAngle(350, 10, 30), 10},
      {"SmoothStep middle", Mathf::SmoothStep(0, 10, 0.5f), 5},
      {"SmoothStep eases", Mathf::SmoothStep(0, 10, 0.25f), 1.5625f},
      {"SmoothStep clamps", Mathf::SmoothStep(0, 10, 2), 10},
      {"Sign zero", Mathf::Sign(0), 1},
      {"Sign negative", Mathf::Sign(-2), -1},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.actual, c.expected, 1e-4f) << c.what;
  }
}

TEST(MathfTest, ApproximatelyIsRelative) {
  EXPECT_TRUE(Mathf::Approximately(1.f, 1.f + 1e-7f));
  // A gap of about 1e-4 passes at 1000 but fails at 1 in the next line, since the margin grows
  // with the values. Near 0 that leaves almost no margin, so 1e-7 differs from 0.
  EXPECT_TRUE(Mathf::Approximately(1000.f, 1000.0001f));
  EXPECT_FALSE(Mathf::Approximately(1.f, 1.0001f));
  EXPECT_FALSE(Mathf::Approximately(0.f, 1e-7f));
  EXPECT_TRUE(Mathf::Approximately(0.f, 0.f));
}

TEST(MathPrintTest, PrintsComponents) {
  std::ostringstream out;
  // Identity shows the order x, y, z, w. The failure messages of the other tests rely on this
  // output too.
  out << Vector3{1, 2.5f, -3} << ' ' << Quaternion::Identity() << ' ' << Vector2{4, 5};
  EXPECT_EQ(out.str(), "(1, 2.5, -3) (0, 0, 0, 1) (4, 5)");
}

}  // namespace
}  // namespace engine
