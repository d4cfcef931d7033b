#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr float ShortestLength = 1e-5F;
constexpr float EqualSqrDistance = 1e-10F;

template <class Vector> Vector NormalizedOrZero(Vector v) {
    const float length = Length(v);
    return length > ShortestLength ? v / length : Vector();
}
} // namespace

float Round(float value) {
    return std::nearbyint(value);
}
int RoundToInt(float value) {
    return ToInt(Round(value));
}
int FloorToInt(float value) {
    return ToInt(std::floor(value));
}
int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    Vector3 alongX(velocity, 0, 0);
    const float result = SmoothDamp({from, 0, 0}, {to, 0, 0}, alongX, smoothTime, deltaTime).x;
    velocity = alongX.x;
    return result;
}

Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime, float deltaTime) {
    constexpr float ShortestTime = 1e-4F;
    const float stiffness = 2 / std::max(smoothTime, ShortestTime);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vector3 offset = from - to;
    const Vector3 drift = (velocity + offset * stiffness) * deltaTime;
    const Vector3 newOffset = (offset + drift) * decay;
    if (glm::dot(offset, newOffset) < 0) {
        velocity = {};
        return to;
    }
    velocity = (velocity - drift * stiffness) * decay;
    return to + newOffset;
}

Vector2 Normalized(Vector2 v) {
    return NormalizedOrZero(v);
}
Vector3 Normalized(Vector3 v) {
    return NormalizedOrZero(v);
}

bool Approximately(float a, float b) {
    return a == b || std::abs(a - b) < 1e-6F * std::max(std::abs(a), std::abs(b));
}
bool Approximately(Vector2 a, Vector2 b) {
    return SqrLength(a - b) < EqualSqrDistance;
}
bool Approximately(Vector3 a, Vector3 b) {
    return SqrLength(a - b) < EqualSqrDistance;
}

float Angle(Vector3 from, Vector3 to) {
    const float sine = Length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * RadiansToDegrees;
}

float Angle(Quaternion from, Quaternion to) {
    const Quaternion turn = glm::conjugate(from) * to;
    return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadiansToDegrees;
}

Quaternion Euler(Vector3 angles) {
    const Vector3 radians = angles * DegreesToRadians;
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3& right = axes[0];
    const Vector3& up = axes[1];
    const Vector3& forward = axes[2];
    const float level = Length(Flat(forward));
    Vector3 radians(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z),
                    std::atan2(right.y, up.y));
    if (level < 1e-4F) { // Looking straight up or down, yaw and roll are one turn: call it yaw.
        radians.y = std::atan2(-right.z, right.x);
        radians.z = 0;
    }
    const Vector3 angles = radians * RadiansToDegrees;
    return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : glm::angleAxis(angle * DegreesToRadians, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3()) {
        return {};
    }
    Vector3 x = Normalized(glm::cross(up, z));
    if (x == Vector3()) {
        x = std::abs(z.y) > 0.5F ? Normalized(Axis::Right - z * z.x) : Normalized(glm::cross(Axis::Up, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion Slerp(Quaternion from, Quaternion to, float factor) {
    return glm::normalize(glm::slerp(from, to, Clamp01(factor)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
    const float angle = Angle(from, to);
    return angle <= maxAngle || angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

} // namespace Engine
