#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <limits>

// y is up; yaw 0 looks along +z with +x to the right; positive pitch looks down. Angles are degrees.
namespace Engine {

// Vectors start as zero, rotations and matrices as the identity. `==` is exact: see Approximately.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979323846F;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
} // namespace Axis

// The simulation's own elementary functions. The C library's may differ in the last bit between processors
// (and between builds of the library for one processor), and so would the same seed's game; these use only
// arithmetic and square roots, which give the same bits everywhere. Within a unit in the last place of the
// exact result.
[[nodiscard]] float Sin(float radians);
[[nodiscard]] float Cos(float radians);
[[nodiscard]] float Atan2(float y, float x); ///< -pi..pi, with the C library's signs at zeros.
[[nodiscard]] float Acos(float value);       ///< 0..pi; NaN outside -1..1.
[[nodiscard]] float Exp(float value);
[[nodiscard]] float Exp2(float value);

/// Unlike std::clamp this is defined for `min > max`: the lower bound is tested first.
template <class T> [[nodiscard]] constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : (value > max ? max : value);
}
[[nodiscard]] constexpr float Clamp01(float value) {
    return Clamp(value, 0.0F, 1.0F);
}

/// Truncates towards zero. NaN and whatever does not fit give the smallest integer, on every processor.
[[nodiscard]] constexpr int ToInt(double value) {
    return value > -2147483649.0 && value < 2147483648.0 ? static_cast<int>(value)
                                                         : std::numeric_limits<int>::min();
}
[[nodiscard]] float Round(float value);    ///< Halves go to even.
[[nodiscard]] int RoundToInt(float value); ///< Halves go to even.
[[nodiscard]] int FloorToInt(float value);
[[nodiscard]] int CeilToInt(float value);

/// Wraps `value` into 0..length, also from below zero.
[[nodiscard]] float Repeat(float value, float length);
/// The shortest turn between two angles, in -180..180.
[[nodiscard]] float DeltaAngle(float from, float to);

template <class T> [[nodiscard]] T LerpUnclamped(const T& from, const T& to, float factor) {
    return from + (to - from) * factor;
}
template <class T> [[nodiscard]] T Lerp(const T& from, const T& to, float factor) {
    return LerpUnclamped(from, to, Clamp01(factor));
}
/// Where `value` lies between the two, in 0..1; 0 when they are equal.
[[nodiscard]] float InverseLerp(float from, float to, float value);

[[nodiscard]] float MoveTowards(float from, float to, float maxStep);
[[nodiscard]] Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);

/// One step of a critically damped spring that reaches `to` in about `smoothTime` and never overshoots.
[[nodiscard]] float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
[[nodiscard]] Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime,
                                 float deltaTime);

[[nodiscard]] inline float SqrLength(Vector2 v) {
    return v.x * v.x + v.y * v.y;
}
[[nodiscard]] inline float SqrLength(Vector3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
[[nodiscard]] inline float Length(Vector2 v) {
    return std::sqrt(SqrLength(v));
}
[[nodiscard]] inline float Length(Vector3 v) {
    return std::sqrt(SqrLength(v));
}
[[nodiscard]] inline float SqrDistance(Vector3 a, Vector3 b) {
    return SqrLength(a - b);
}
[[nodiscard]] inline float Distance(Vector2 a, Vector2 b) {
    return Length(a - b);
}
[[nodiscard]] inline float Distance(Vector3 a, Vector3 b) {
    return Length(a - b);
}
/// The same vector on the ground plane.
[[nodiscard]] inline Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

/// Zero for a length of 1e-5 or less.
[[nodiscard]] Vector2 Normalized(Vector2 v);
[[nodiscard]] Vector3 Normalized(Vector3 v);

[[nodiscard]] bool Approximately(float a, float b);
/// Vectors count as equal below a squared distance of 1e-10.
[[nodiscard]] bool Approximately(Vector2 a, Vector2 b);
[[nodiscard]] bool Approximately(Vector3 a, Vector3 b);

[[nodiscard]] float Angle(Vector3 from, Vector3 to); ///< 0..180; 0 when either is zero.
[[nodiscard]] float Angle(Quaternion from, Quaternion to);

/// From (pitch, yaw, roll): roll is applied first, then pitch, then yaw.
[[nodiscard]] Quaternion Euler(Vector3 angles);
/// The (pitch, yaw, roll) of a rotation, each in 0..360.
[[nodiscard]] Vector3 ToEuler(Quaternion rotation);
[[nodiscard]] Quaternion AngleAxis(float angle, Vector3 axis);
/// Turns +z to `forward`. The identity for a zero direction; safe for one parallel to `up`.
[[nodiscard]] Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
[[nodiscard]] Quaternion Slerp(Quaternion from, Quaternion to, float factor);
[[nodiscard]] Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);

} // namespace Engine
