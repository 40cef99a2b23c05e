/*
 * Implements the engine's vector, quaternion, matrix and scalar maths. Angles are passed and
 * returned in degrees, and quaternions are built from half angles in radians. Matrices are stored
 * by columns, so row r of column c is m[c * 4 + r], and they act on column vectors from the left.
 * Normalising a zero vector or inverting a singular matrix gives a fallback instead of a division
 * by zero.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

namespace engine {

namespace {

Quaternion Blend(Quaternion a, float wa, Quaternion b, float wb) {
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// The same rotation, from the other hemisphere.
Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Rotation whose matrix has the given orthonormal columns (Shepperd's method: divide
// by the largest of the four candidates, so no branch loses precision).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  const float m00 = right.x, m10 = right.y, m20 = right.z;
  const float m01 = up.x, m11 = up.y, m21 = up.z;
  const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.f) {
    // s is four times w, because the trace of a rotation is 4 * w * w - 1; identity has trace 3,
    // so s = 4 and w = 1.
    const float s = std::sqrt(trace + 1.f) * 2.f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

float WrapDegrees(double degrees) {
  // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 once a full turn is added.
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) {
    wrapped += 360.0;
  }
  const float result = static_cast<float>(wrapped);
  // A tiny negative angle rounds up to 360 here, and -0 would print as "-0".
  return (result >= 360.f || result == 0.f) ? 0.f : result;
}

}  // namespace

// ---- Vector2 ----

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector2 Vector2::Normalized() const {
  const float magnitude = Magnitude();
  return magnitude > kEpsilon ? *this / magnitude : Vector2{};
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

// ---- Vector3 ----

float Vector3::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector3 Vector3::Normalized() const {
  const float magnitude = Magnitude();
  return magnitude > kEpsilon ? *this / magnitude : Zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 toTarget = target - current;
  const float distance = toTarget.Magnitude();
  if (distance <= maxDistanceDelta || distance == 0.f) {
    return target;
  }
  return current + toTarget / distance * maxDistanceDelta;
}

// Neither input has to be of unit length, as both arguments of atan2 grow by the same factor. The
// result lies from 0 to 180, and a zero vector gives 0.
float Vector3::Angle(Vector3 from, Vector3 to) {
  // atan2 keeps small angles precise where acos of the dot product would not.
  return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * kRad2Deg;
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  const float normalSqr = planeNormal.SqrMagnitude();
  if (normalSqr < kEpsilon * kEpsilon) {
    return v;
  }
  // Dividing by the squared length allows normals that are not of unit length: (1, 2, 3) against
  // (0, 2, 0) takes away 4 / 4 of the normal and leaves (1, 0, 3).
  return v - planeNormal * (Dot(v, planeNormal) / normalSqr);
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  return v.SqrMagnitude() > maxLength * maxLength ? v.Normalized() * maxLength : v;
}

// The critically damped spring of Game Programming Gems 4 (8.1), with a cubic
// approximation of exp(-omega * dt).
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 goal = target;
  // Capping the offset caps the speed. The target then moves by the amount cut off, so that
  // current is still target + change and the motion starts without a jump.
  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;
  // Positive when the step has passed the goal as seen from current; the spring then stops on it
  // instead of swinging back. The test needs the unshifted goal, as target may have been moved
  // above.
  if (Dot(goal - current, output - goal) > 0.f) {
    output = goal;
    velocity = Zero();
  }
  return output;
}

// ---- Quaternion ----

Quaternion Quaternion::Euler(float x, float y, float z) {
  // The rightmost factor acts first on a vector, so z turns first, then x, then y. EulerAngles
  // relies on this order.
  return AngleAxis(y, Vector3::Up()) * AngleAxis(x, Vector3::Right()) * AngleAxis(z, Vector3::Forward());
}

Quaternion Quaternion::Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 Quaternion::EulerAngles() const {
  // Double precision keeps the decomposition exact for the stored rotation all the
  // way up to the poles, where yaw and roll become ill-conditioned.
  const double length = std::sqrt(double{x} * x + double{y} * y + double{z} * z + double{w} * w);
  if (length == 0.0) {
    return Vector3::Zero();
  }
  const double qx = x / length, qy = y / length, qz = z / length, qw = w / length;
  const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  const double m02 = 2.0 * (qx * qz + qw * qy);
  const double m10 = 2.0 * (qx * qy + qw * qz);
  const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double m20 = 2.0 * (qx * qz - qw * qy);
  const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  const double cosPitch = std::hypot(m10, m11);
  // Below this the float rotation cannot tell yaw from roll; folding roll into yaw
  // then moves any vector by less than 1e-5 rad.
  constexpr double kPoleCos = 3e-6;
  // cosPitch is not negative, so pitch stays between -90 and 90 before wrapping; a pitch of -30 is
  // returned as 330.
  const double pitch = std::atan2(-m12, cosPitch);
  double yaw = 0.0;
  double roll = 0.0;
  if (cosPitch > kPoleCos) {
    yaw = std::atan2(m02, m22);
    roll = std::atan2(m10, m11);
  } else {
    // With roll held at zero, m00 is the cosine of yaw and m20 its negative sine, while m02 and
    // m22 fade out near the pole.
    yaw = std::atan2(-m20, m00);
  }
  constexpr double kToDegrees = 180.0 / std::numbers::pi;
  return {WrapDegrees(pitch * kToDegrees), WrapDegrees(yaw * kToDegrees), WrapDegrees(roll * kToDegrees)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.Normalized();
  if (n == Vector3::Zero()) {
    return Identity();
  }
  const float half = degrees * kDeg2Rad * 0.5f;
  const float s = std::sin(half);
  // Half the angle goes in, so 90 degrees about up gives (0, 0.7071, 0, 0.7071).
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f == Vector3::Zero()) {
    return Identity();
  }
  const Vector3 right = Vector3::Cross(up.Normalized(), f);
  // True when up is zero or parallel to forward, which leaves the roll open; the shortest turn
  // from the forward axis is used then.
  if (right.SqrMagnitude() < kEpsilon * kEpsilon) {
    return FromToRotation(Vector3::Forward(), f);
  }
  const Vector3 r = right.Normalized();
  // The second column is rebuilt from the other two, so up may lean towards forward and the basis
  // is still orthonormal.
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.Normalized();
  const Vector3 b = to.Normalized();
  if (a == Vector3::Zero() || b == Vector3::Zero()) {
    return Identity();
  }
  const float cosAngle = Vector3::Dot(a, b);
  // Near a half turn the cross product and 1 + cosAngle both go to zero, so the formula below
  // would have nothing to normalise.
  if (cosAngle < -1.f + 1e-6f) {
    // Opposite directions: any axis perpendicular to from will do.
    Vector3 axis = Vector3::Cross(Vector3::Right(), a);
    if (axis.SqrMagnitude() < 1e-6f) {
      axis = Vector3::Cross(Vector3::Up(), a);
    }
    return AngleAxis(180.f, axis);
  }
  // Half of the turn: (sin(angle) * axis, 1 + cos(angle)) normalises to the quaternion.
  const Vector3 c = Vector3::Cross(a, b);
  return Quaternion{c.x, c.y, c.z, 1.f + cosAngle}.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  a = a.Normalized();
  b = b.Normalized();
  float cosTheta = Dot(a, b);
  if (cosTheta < 0.f) {
    // A quaternion and its negative are the same rotation; flipping one makes the blend take the
    // shorter way round.
    b = Negated(b);
    cosTheta = -cosTheta;
  }
  // Nearly equal rotations: sin(theta) is too small to divide by, and a line is exact enough.
  if (cosTheta > 0.9995f) {
    return Blend(a, 1.f - t, b, t).Normalized();
  }
  const float theta = std::acos(cosTheta);
  const float sinTheta = std::sin(theta);
  // These weights give an even angular speed: halfway across a theta of 60 degrees both are 0.5 /
  // 0.866 = 0.577.
  return Blend(a, std::sin((1.f - t) * theta) / sinTheta, b, std::sin(t * theta) / sinTheta).Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  if (Dot(a, b) < 0.f) {
    b = Negated(b);
  }
  return Blend(a, 1.f - t, b, t).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  if (maxDegrees <= 0.f) {
    return from;
  }
  const float angle = Angle(from, to);
  if (angle <= maxDegrees) {
    return to;
  }
  // The angle is above maxDegrees here and so above zero; a step of 30 degrees over a gap of 90
  // gives t = 1/3.
  return SlerpUnclamped(from, to, maxDegrees / angle);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // atan2 of the relative rotation stays precise for small angles, unlike acos.
  const Quaternion d = Inverse(a) * b;
  const float sinHalf = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // The absolute value treats a quaternion and its negative alike and keeps the result from 0 to
  // 180; the length of d cancels in atan2.
  return 2.f * std::atan2(sinHalf, std::abs(d.w)) * kRad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q) {
  const float lengthSqr = Dot(q, q);
  if (lengthSqr < kEpsilon * kEpsilon) {
    return Identity();
  }
  return {-q.x / lengthSqr, -q.y / lengthSqr, -q.z / lengthSqr, q.w / lengthSqr};
}

Quaternion Quaternion::Normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  if (length < kEpsilon) {
    return Identity();
  }
  return {x / length, y / length, z / length, w / length};
}

// The absolute value makes a quaternion equal to its negative. The threshold presumes unit length,
// and being a tolerance it need not carry equality from pair to pair.
bool Quaternion::operator==(Quaternion o) const { return std::abs(Dot(*this, o)) > 1.f - 1e-6f; }

// ---- Matrix4x4 ----

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
  const Quaternion q = rotation.Normalized();
  const Vector3 columns[3] = {q * Vector3::Right() * scale.x, q * Vector3::Up() * scale.y,
                              q * Vector3::Forward() * scale.z};
  Matrix4x4 out;
  for (int c = 0; c < 3; ++c) {
    out.m[c * 4 + 0] = columns[c].x;
    out.m[c * 4 + 1] = columns[c].y;
    out.m[c * 4 + 2] = columns[c].z;
  }
  out.m[12] = translation.x;
  out.m[13] = translation.y;
  out.m[14] = translation.z;
  return out;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
  const float focal = 1.f / std::tan(fovYDegrees * kDeg2Rad * 0.5f);
  const float depth = farPlane - nearPlane;
  Matrix4x4 out;
  std::fill(std::begin(out.m), std::end(out.m), 0.f);
  out.m[0] = focal / aspect;
  out.m[5] = focal;
  // Together with m[14] this maps the near plane to -1 and the far plane to 1 after division by w.
  // With planes at 1 and 101, m[10] is 1.02 and m[14] is -2.02, so z = 1 gives -1 / 1 and z = 101
  // gives 101 / 101.
  out.m[10] = (farPlane + nearPlane) / depth;
  out.m[11] = 1.f;  // clip w is the distance ahead of the camera
  out.m[14] = -2.f * farPlane * nearPlane / depth;
  return out;
}

// The product applies `o` first and then this matrix.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 out;
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      float sum = 0.f;
      for (int k = 0; k < 4; ++k) {
        sum += m[k * 4 + r] * o.m[c * 4 + k];
      }
      out.m[c * 4 + r] = sum;
    }
  }
  return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector3 v{m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                  m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
  const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  return w != 0.f ? v / w : v;
}

// Leaves out the translation column and the division by w, so it suits directions and offsets, not
// positions.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

// Gauss-Jordan elimination with partial pivoting, in double so that chains of
// transforms invert without visible drift.
Matrix4x4 Matrix4x4::Inverse() const {
  double a[4][8] = {};
  double largest = 0.0;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      a[r][c] = m[c * 4 + r];
      largest = std::max(largest, std::abs(a[r][c]));
    }
    // The right half starts as identity and collects the row operations that turn the left half
    // into identity, which makes it the inverse.
    a[r][4 + r] = 1.0;
  }
  Matrix4x4 out;
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 4; ++r) {
      if (std::abs(a[r][col]) > std::abs(a[pivot][col])) {
        pivot = r;
      }
    }
    // Measured against the largest entry, so a matrix of small numbers is not taken for singular.
    // Singular input gives the zero matrix.
    if (std::abs(a[pivot][col]) <= 1e-10 * largest) {
      std::fill(std::begin(out.m), std::end(out.m), 0.f);
      return out;
    }
    std::swap(a[pivot], a[col]);
    const double inv = 1.0 / a[col][col];
    for (double& value : a[col]) {
      value *= inv;
    }
    for (int r = 0; r < 4; ++r) {
      // Copied out first, because the loop below overwrites a[r][col] while later columns still
      // need it.
      const double factor = a[r][col];
      if (r == col || factor == 0.0) {
        continue;
      }
      for (int c = 0; c < 8; ++c) {
        a[r][c] -= factor * a[col][c];
      }
    }
  }
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      out.m[c * 4 + r] = static_cast<float>(a[r][4 + c]);
    }
  }
  return out;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 out;
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      out.m[r * 4 + c] = m[c * 4 + r];
    }
  }
  return out;
}

// ---- Mathf ----

namespace Mathf {

float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }

float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Works for a falling range too: from 10 to 0, the value 4 gives -6 / -10 = 0.6. Equal ends give 0
// instead of dividing by zero.
float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.f; }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) {
    return target;
  }
  return current + Sign(target - current) * maxDelta;
}

bool Approximately(float a, float b) {
  // The tolerance grows with the values; its lower bound keeps it above zero, so that 0 equals 0
  // under the strict comparison.
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
  return std::abs(b - a) < tolerance;
}

// floor rounds down for negative input too, so -90 over a length of 360 gives -90 + 360 = 270. The
// clamp catches rounding at the ends.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.f);
  // The wrapped value is folded at length: with length 3, t = 4 gives 3 - 1 = 2.
  return length - std::abs(t - length);
}

float DeltaAngle(float current, float target) {
  // Wrapping first finds the short way round: 350 to 10 gives 20, while 10 to 350 gives 340 and
  // then -20. The result is above -180 and at most 180.
  float delta = Repeat(target - current, 360.f);
  if (delta > 180.f) {
    delta -= 360.f;
  }
  return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) {
    return target;
  }
  // Heads for current + delta and not for target, so a step of 5 from 350 towards 10 gives 355
  // instead of 345.
  return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The curve is flat at both ends; 0.25 becomes 0.15625.
  t = t * t * (3.f - 2.f * t);
  return to * t + from * (1.f - t);
}

float Sign(float f) { return f >= 0.f ? 1.f : -1.f; }

}  // namespace Mathf

std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << '(' << v.x << ", " << v.y << ')'; }

std::ostream& operator<<(std::ostream& os, Vector3 v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

std::ostream& operator<<(std::ostream& os, Quaternion q) {
  return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
