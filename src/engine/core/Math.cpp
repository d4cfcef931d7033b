#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {
constexpr float ShortestLength = 1e-5F;
constexpr float EqualSqrDistance = 1e-10F;

template <class Vector> Vector NormalizedOrZero(Vector v) {
    const float length = Length(v);
    return length > ShortestLength ? v / length : Vector();
}

// The elementary functions work in double precision, where a float's result is far within reach of a few
// terms.

constexpr double HalfPi = 1.57079632679489661923;
constexpr double Sqrt3 = 1.73205080756887729353;

/// sum of coefficients[i] * x^i, by Horner's rule.
template <std::size_t Count> double Polynomial(double x, const std::array<double, Count>& coefficients) {
    double sum = coefficients.back();
    for (std::size_t i = Count - 1; i-- > 0;) {
        sum = sum * x + coefficients[i];
    }
    return sum;
}

/// Taylor series within a quarter turn: |x| <= pi / 4.
double SinNear(double x) {
    constexpr std::array Terms{1.0,          -1.0 / 6,        1.0 / 120,        -1.0 / 5040,
                               1.0 / 362880, -1.0 / 39916800, 1.0 / 6227020800, -1.0 / 1307674368000};
    return x * Polynomial(x * x, Terms);
}
double CosNear(double x) {
    constexpr std::array Terms{1.0,         -1.0 / 2,       1.0 / 24,        -1.0 / 720,
                               1.0 / 40320, -1.0 / 3628800, 1.0 / 479001600, -1.0 / 87178291200};
    return Polynomial(x * x, Terms);
}

/// The sine of `radians` plus `quarters` quarter turns. A quarter turn is split in two, of which the first
/// has so few bits that a multiple of it is exact: the remainder keeps its precision for any angle that a
/// game meets.
double SinTurned(double radians, int quarters) {
    if (!std::isfinite(radians)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    constexpr double QuarterHigh = 1.57079632673412561417;    // 33 bits of pi / 2
    constexpr double QuarterLow = 6.07710050650619224932e-11; // and what it lacks
    const double turns = std::nearbyint(radians / HalfPi);
    const double rest = radians - turns * QuarterHigh - turns * QuarterLow;
    switch ((static_cast<int>(std::fmod(turns, 4)) + quarters + 8) % 4) {
    case 0: return SinNear(rest);
    case 1: return CosNear(rest);
    case 2: return -SinNear(rest);
    default: return -CosNear(rest);
    }
}

/// The arc tangent of 0 <= t <= 1: about a twelfth of a turn is taken off, which leaves |u| <= 2 - sqrt(3),
/// and there the series converges fast.
double AtanOfRatio(double t) {
    constexpr double Twelfth = 2 - Sqrt3; // tan(pi / 12)
    constexpr double SixthOfPi = 0.52359877559829887308;
    const bool shifted = t > Twelfth;
    constexpr auto Terms = [] {
        std::array<double, 14> terms{};
        for (std::size_t i = 0; i < terms.size(); ++i) {
            terms[i] = (i % 2 == 0 ? 1.0 : -1.0) / static_cast<double>(2 * i + 1);
        }
        return terms;
    }();
    const double u = shifted ? (t * Sqrt3 - 1) / (t + Sqrt3) : t;
    const double atan = u * Polynomial(u * u, Terms);
    return shifted ? SixthOfPi + atan : atan;
}

double AtanTwo(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) {
        return x + y;
    }
    const double across = std::abs(x);
    const double up = std::abs(y);
    double angle = 0;
    if (std::isinf(across) && std::isinf(up)) {
        angle = HalfPi / 2;
    } else if (up > across) {
        angle = HalfPi - AtanOfRatio(across / up);
    } else if (across > 0) {
        angle = AtanOfRatio(up / across);
    }
    angle = std::signbit(x) ? 2 * HalfPi - angle : angle;
    return std::copysign(angle, y);
}

/// e^x for |x| <= ln 2 / 2.
double ExpNear(double x) {
    constexpr auto Terms = [] {
        std::array<double, 14> terms{};
        double term = 1;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            terms[i] = term;
            term /= static_cast<double>(i + 1);
        }
        return terms;
    }();
    return Polynomial(x, Terms);
}

/// 2^x, as 2^k times e^(r ln 2) for the nearest integer k and |r| <= 1/2.
float ExpOfTwo(double x) {
    constexpr double Beyond = 200; // Where a float is 0 or infinite long before.
    if (std::isnan(x) || std::abs(x) > Beyond) {
        return std::isnan(x) ? static_cast<float>(x) : (x > 0 ? Infinity : 0);
    }
    constexpr double Ln2 = 0.69314718055994530942;
    const double whole = std::nearbyint(x);
    return static_cast<float>(std::ldexp(ExpNear((x - whole) * Ln2), static_cast<int>(whole)));
}
/// A turn by `radians` about an axis of length 1.
Quaternion TurnAbout(float radians, Vector3 axis) {
    return {Cos(radians / 2), axis * Sin(radians / 2)};
}
} // namespace

float Sin(float radians) {
    return static_cast<float>(SinTurned(radians, 0));
}
float Cos(float radians) {
    return static_cast<float>(SinTurned(radians, 1));
}
float Atan2(float y, float x) {
    return static_cast<float>(AtanTwo(y, x));
}
float Acos(float value) {
    // Exact in double for a float: (1 - v) and (1 + v) lose no bits, nor does their product.
    const double v = value;
    return static_cast<float>(AtanTwo(std::sqrt((1 - v) * (1 + v)), v));
}
float Exp(float value) {
    constexpr double Log2OfE = 1.44269504088896340736;
    return ExpOfTwo(value * Log2OfE);
}
float Exp2(float value) {
    return ExpOfTwo(value);
}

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
    const float decay = Exp(-stiffness * deltaTime);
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
    return sine == 0 && cosine == 0 ? 0 : Atan2(sine, cosine) * RadiansToDegrees;
}

namespace {
/// Of the turn from one rotation to another, the sine and the cosine of half its angle, times its length.
struct HalfTurn {
    float sine;
    float cosine;
};
HalfTurn HalfTurnBetween(Quaternion from, Quaternion to) {
    const Quaternion turn = glm::conjugate(from) * to;
    return {Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)};
}
float AngleOf(HalfTurn turn) {
    return 2 * Atan2(turn.sine, turn.cosine) * RadiansToDegrees;
}
} // namespace

float Angle(Quaternion from, Quaternion to) {
    return AngleOf(HalfTurnBetween(from, to));
}

Quaternion Euler(Vector3 angles) {
    const Vector3 radians = angles * DegreesToRadians;
    return TurnAbout(radians.y, Axis::Up) * TurnAbout(radians.x, Axis::Right) *
           TurnAbout(radians.z, Axis::Forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3& right = axes[0];
    const Vector3& up = axes[1];
    const Vector3& forward = axes[2];
    const float level = Length(Flat(forward));
    Vector3 radians(Atan2(-forward.y, level), Atan2(forward.x, forward.z), Atan2(right.y, up.y));
    if (level < 1e-4F) { // Looking straight up or down, yaw and roll are one turn: call it yaw.
        radians.y = Atan2(-right.z, right.x);
        radians.z = 0;
    }
    const Vector3 angles = radians * RadiansToDegrees;
    return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : TurnAbout(angle * DegreesToRadians, unit);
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
    constexpr float Parallel = 1 - std::numeric_limits<float>::epsilon(); // Closer still, the sines vanish.
    const float share = Clamp01(factor);
    float cosine = glm::dot(from, to);
    if (cosine < 0) { // The shorter way round.
        to = -to;
        cosine = -cosine;
    }
    if (cosine > Parallel) {
        return glm::normalize(from + (to - from) * share);
    }
    const float angle = Acos(cosine);
    return glm::normalize((from * Sin((1 - share) * angle) + to * Sin(share * angle)) / Sin(angle));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
    const HalfTurn turn = HalfTurnBetween(from, to);
    // The arc tangent of a ratio is at most the ratio, so a turn whose ratio lies below half the limit in
    // radians, with room to spare for the roundings of the angle as worked out below, is within it: most
    // turns of a walker that keeps its heading are answered without the arc tangent, and as they would be
    // with it.
    constexpr float Least = 1e-3F; // Degrees; kept well clear of the smallest floats.
    constexpr float Most = 90;     // Beyond, the bound is too loose to be worth the test.
    constexpr double Room = 1 - 1e-5;
    if (maxAngle >= Least && maxAngle <= Most && std::isfinite(turn.cosine) &&
        double{turn.sine} <= double{turn.cosine} * (double{maxAngle} * (std::numbers::pi / 360) * Room)) {
        return to;
    }
    const float angle = AngleOf(turn);
    return angle <= maxAngle || angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

} // namespace Engine
