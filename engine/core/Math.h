#pragma once

#include <iosfwd>
#include <numbers>

// World space: Y up, Z forward, X right (left-handed), in metres. Angles in the API
// are degrees. Euler angles apply Z, then X, then Y (Ry * Rx * Rz); a positive Y turn
// takes +Z towards +X, a positive X turn takes +Z towards -Y (looking down), and a
// positive Z turn takes +X towards +Y.

namespace engine {

inline constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.f;
inline constexpr float kRad2Deg = 180.f / std::numbers::pi_v<float>;
// Lengths and distances below this count as zero (1e-5 m, a hundredth of a millimetre).
inline constexpr float kEpsilon = 1e-5f;

struct Vector2 {
  float x = 0.f;
  float y = 0.f;

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  // Approximate: closer than kEpsilon.
  constexpr bool operator==(Vector2 o) const {
    const float dx = x - o.x;
    const float dy = y - o.y;
    return dx * dx + dy * dy < kEpsilon * kEpsilon;
  }

  float Magnitude() const;
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // A vector shorter than kEpsilon normalises to zero.
  Vector2 Normalized() const;

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  // t is clamped to [0, 1].
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  // Approximate: closer than kEpsilon, so float noise from rotations compares equal.
  constexpr bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < kEpsilon * kEpsilon; }

  float Magnitude() const;
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  // A vector shorter than kEpsilon normalises to zero.
  Vector3 Normalized() const;

  static constexpr Vector3 Zero() { return {0.f, 0.f, 0.f}; }
  static constexpr Vector3 One() { return {1.f, 1.f, 1.f}; }
  static constexpr Vector3 Up() { return {0.f, 1.f, 0.f}; }
  static constexpr Vector3 Down() { return {0.f, -1.f, 0.f}; }
  static constexpr Vector3 Forward() { return {0.f, 0.f, 1.f}; }
  static constexpr Vector3 Back() { return {0.f, 0.f, -1.f}; }
  static constexpr Vector3 Right() { return {1.f, 0.f, 0.f}; }
  static constexpr Vector3 Left() { return {-1.f, 0.f, 0.f}; }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The usual component formula; in our left-handed space Cross(Right, Up) == Forward.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b);
  // t is clamped to [0, 1].
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  // Steps at most maxDistanceDelta towards target and never past it.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  // Unsigned angle in degrees, 0 to 180; 0 if either vector is zero.
  static float Angle(Vector3 from, Vector3 to);
  // A zero normal leaves the vector as it is.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(Vector3 a, Vector3 b);
  static Vector3 Max(Vector3 a, Vector3 b);
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);
  // Critically damped approach to target that takes about smoothTime seconds; velocity
  // is state the caller keeps between calls. Never overshoots; deltaTime 0 changes nothing.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Quaternion {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  float w = 1.f;

  static constexpr Quaternion Identity() { return {0.f, 0.f, 0.f, 1.f}; }
  // Degrees, applied Z, then X, then Y.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 degrees);
  // Each angle in [0, 360). X comes back in [0, 90] or [270, 360); at X = ±90 the roll
  // is folded into Y and Z reads 0.
  Vector3 EulerAngles() const;
  // A zero axis gives the identity.
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Turns +Z towards forward with +Y towards up. A zero forward gives the identity; a
  // forward parallel to up gives the shortest turn from +Z to forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  // Shortest turn taking the direction of from onto the direction of to.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  // Both take the shorter way round; Slerp clamps t to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised linear blend along the shorter way; t clamped to [0, 1].
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  // Turns at most maxDegrees towards to and never past it; a negative step does nothing.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
  // Degrees, 0 to 180.
  static float Angle(Quaternion a, Quaternion b);
  static Quaternion Inverse(Quaternion q);
  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // A zero quaternion normalises to the identity.
  Quaternion Normalized() const;

  // (a * b) * v == a * (b * v): b is applied first.
  // Inline: transforms call these for every object every frame.
  constexpr Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  constexpr Vector3 operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = 2.f * Vector3::Cross(u, v);
    return v + w * t + Vector3::Cross(u, t);
  }
  // Approximate, and q equals -q since both are the same rotation.
  bool operator==(Quaternion o) const;
};

// Column-major: element (row, column) is m[column * 4 + row], as OpenGL takes it.
struct Matrix4x4 {
  float m[16] = {1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f};

  static constexpr Matrix4x4 Identity() { return {}; }
  // Scale first, then rotate, then translate.
  static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
  // View space is ours (X right, Y up, +Z ahead of the camera), so a view matrix is the
  // inverse of the camera's world matrix with no flip. Maps the near plane to clip
  // z = -1 and the far plane to +1, as OpenGL expects.
  static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);

  Matrix4x4 operator*(const Matrix4x4& o) const;
  // Full projective transform: divides by the resulting w when it is not zero.
  Vector3 MultiplyPoint(Vector3 p) const;
  // Ignores translation.
  Vector3 MultiplyVector(Vector3 v) const;
  // A singular matrix gives all zeros.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
};

namespace Mathf {

float Clamp(float value, float min, float max);
float Clamp01(float value);
// t is clamped to [0, 1].
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
// Equal to within a millionth of the larger magnitude; only tiny values equal zero.
bool Approximately(float a, float b);
// Wraps t into [0, length].
float Repeat(float t, float length);
// Goes 0 -> length -> 0 as t increases.
float PingPong(float t, float length);
// Shortest signed turn in degrees from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
// Like Lerp, along the shortest turn; the result may leave [0, 360).
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Hermite ease in and out; t is clamped to [0, 1].
float SmoothStep(float from, float to, float t);
// 1 for zero and positive values, -1 for negative ones.
float Sign(float f);

}  // namespace Mathf

std::ostream& operator<<(std::ostream& os, Vector2 v);
std::ostream& operator<<(std::ostream& os, Vector3 v);
std::ostream& operator<<(std::ostream& os, Quaternion q);

}  // namespace engine
