/*
 * Checks rotations, float conversions, smoothing, the engine's own elementary functions, curves
 * and random numbers. Some results are worked out by hand, others are compared with a slower or
 * more precise calculation over many random inputs. The random streams have fixed seeds and are
 * local to their tests, so a failure comes back on the next run.
 */
#include "engine/core/Curve.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace Engine {
namespace {

TEST(Math, YawTurnsRightAndPitchLooksDown) {
    EXPECT_TRUE(Approximately(Euler({0, 90, 0}) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(Approximately(Euler({90, 0, 0}) * Axis::Forward, -Axis::Up));
    // Shows the order: pitch comes first and yaw second. Pitching by 30 gives (0, -0.5, 0.87), and
    // the yaw swings that to the right. The other way round, the pitch would leave the vector at
    // (1, 0, 0).
    EXPECT_TRUE(Approximately(Euler({30, 90, 0}) * Axis::Forward, Vector3(std::sqrt(0.75F), -0.5F, 0)));
}

TEST(Math, EulerAnglesComeBackAsTheSameRotation) {
    // The rotations are compared and not the angles, since several triples describe one rotation.
    // At a pitch of 90, yaw and roll turn about the same axis and cannot be told apart.
    for (const Vector3& angles :
         {Vector3(49, -90, 0), Vector3(-20, 200, 35), Vector3(90, 40, 10), Vector3(120, 0, 0)}) {
        const Vector3 read = ToEuler(Euler(angles));
        EXPECT_LT(Angle(Euler(read), Euler(angles)), 0.01F);
        EXPECT_TRUE(read.x >= 0 && read.x < 360 && read.y >= 0 && read.y < 360 && read.z >= 0 &&
                    read.z < 360);
    }
    EXPECT_NEAR(ToEuler(Euler({0, -90, 0})).y, 270, 1e-3);
}

TEST(Math, LookRotationIsSafeInEveryDirection) {
    EXPECT_EQ(LookRotation({}), Quaternion());
    // Straight up and straight down are the hard ones: they are parallel to the usual up vector,
    // so a cross product with it vanishes.
    for (const Vector3& direction : {Axis::Up, -Axis::Up, -Axis::Forward, Vector3(3, -1, 2)}) {
        EXPECT_TRUE(Approximately(LookRotation(direction) * Axis::Forward, Normalized(direction)));
    }
    EXPECT_NEAR(Angle(RotateTowards({}, Euler({0, 100, 0}), 30), Quaternion()), 30, 1e-3);
}

// A turn within the limit may be told without its angle; every turn must still come out as the angle and the
// slerp give it, most of all those whose angle lies a rounding either side of the limit.
TEST(Math, RotatingTowardsGivesWhatTheAngleAndTheSlerpGive) {
    Random::Stream random(11);
    for (int i = 0; i < 20000; ++i) {
        const Quaternion from = Euler({random.Range(-20.0F, 20.0F), random.Range(0.0F, 360.0F), 0});
        // Even rounds take small turns and odd rounds large ones.
        const float turn = i % 2 == 0 ? random.Range(0.0F, 2.0F) : random.Range(0.0F, 170.0F);
        const Quaternion to = from * Euler({random.Range(-1.0F, 1.0F), turn, random.Range(-1.0F, 1.0F)});
        const float angle = Angle(from, to);
        // Two rounds of every four start from the angle itself, so that both small and large turns
        // are tried at the limit.
        float limit = i % 4 < 2 ? angle : random.Range(0.0F, 100.0F);
        // Range leaves out its maximum, so the limit moves by -3 to 3 neighboring floats.
        for (int ulps = random.Range(-3, 4); ulps != 0; ulps += ulps > 0 ? -1 : 1) {
            limit = std::nextafter(limit, ulps > 0 ? Infinity : -Infinity);
        }
        // A zero angle is asked for separately because the limit may have been nudged below zero,
        // and the division would then be by zero.
        const Quaternion expected = angle <= limit || angle == 0 ? to : Slerp(from, to, limit / angle);
        // Equality is exact here: a shortcut may save time but not change a bit.
        ASSERT_EQ(RotateTowards(from, to, limit), expected) << angle << ' ' << limit;
    }
    // A turn from a rotation that is no rotation at all is never taken as within the limit.
    const Quaternion broken(Infinity, Infinity, Infinity, Infinity);
    EXPECT_TRUE(glm::any(glm::isnan(RotateTowards(broken, Quaternion(1, 0, 0, 0), 45))));
}

TEST(Math, ConversionsToIntegersAreDefinedForEveryFloat) {
    // In C++ a plain cast of a float beyond the int's range, or of a NaN, is undefined. All of
    // these must give the one agreed value, positive infinity included.
    for (const float value : {Infinity, -Infinity, std::nanf(""), 3e9F}) {
        EXPECT_EQ(ToInt(value), INT_MIN);
    }
    // Cut off towards zero, not rounded down.
    EXPECT_EQ(ToInt(-1.9F), -1);
    // Halves go to the even neighbor, where std::round would give 1, 2, 3 and -3.
    EXPECT_EQ((std::array{RoundToInt(0.5F), RoundToInt(1.5F), RoundToInt(2.5F), RoundToInt(-2.5F)}),
              (std::array{0, 2, 2, -2}));
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
    float position = 0;
    // Fast enough to overshoot: at this speed two steps of 1/30 would cover 13.3 of the 10 units.
    float velocity = 200;
    // Ninety steps make 3 seconds, ten times the smoothing time.
    for (int step = 0; step < 90; ++step) {
        position = SmoothDamp(position, 10, velocity, 0.3F, 1.0F / 30);
        ASSERT_LE(position, 10);
    }
    EXPECT_NEAR(position, 10, 1e-3);
}

// The bits were taken on x86-64: the Arm build's tests hold the functions to them.
TEST(Math, ElementaryFunctionsGiveTheSameBitsOnEveryProcessor) {
    // Hexadecimal literals state a float exactly, and EXPECT_EQ allows no tolerance, so a last bit
    // that differs fails.
    const std::vector<std::pair<float, float>> cases{
        {Sin(1), 0x1.aed548p-1F},     {Sin(100), -0x1.03425cp-1F},     {Cos(0.5F), 0x1.c1528p-1F},
        {Cos(-3), -0x1.fae04cp-1F},   {Atan2(1, -2), 0x1.56c6e8p+1F},  {Atan2(-0.3F, 0.7F), -0x1.9e9bf6p-2F},
        {Acos(0.2F), 0x1.5e9384p+0F}, {Acos(-0.999F), 0x1.8c662ap+1F}, {Exp(-0.1F), 0x1.cf46dap-1F},
        {Exp(10), 0x1.5829dcp+14F},   {Exp2(2.5F), 0x1.6a09e6p+2F},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
    }
}

TEST(Math, ElementaryFunctionsAreWithinAUnitInTheLastPlace) {
    // The gap between the float nearest to the exact value and the next one above it.
    const auto ulp = [](double exact) {
        const auto near = static_cast<float>(exact);
        return std::abs(double{std::nextafter(near, Infinity)} - double{near});
    };
    Random::Stream random(5);
    for (int i = 0; i < 20000; ++i) {
        const float x = random.Range(-1000.0F, 1000.0F);
        const float y = random.Range(-10.0F, 10.0F);
        const float v = random.Range(-1.0F, 1.0F);
        // Exp(80) is about 5.5e34 and Exp(-80) about 1.8e-35, both well inside the normal floats,
        // so the relative precision is whole throughout.
        const float e = random.Range(-80.0F, 80.0F);
        for (const auto& [ours, exact] : {std::pair<float, double>{Sin(x), std::sin(double{x})},
                                          {Cos(x), std::cos(double{x})},
                                          {Atan2(y, x), std::atan2(double{y}, double{x})},
                                          {Acos(v), std::acos(double{v})},
                                          {Exp(e), std::exp(double{e})},
                                          {Exp2(e), std::exp2(double{e})}}) {
            // The difference is taken in double, with the double functions standing in for the
            // exact values.
            ASSERT_LE(std::abs(ours - exact), ulp(exact)) << x << ' ' << y << ' ' << v << ' ' << e;
        }
    }
}

TEST(Math, ElementaryFunctionsKeepTheCLibrarysAnswersAtTheEdges) {
    EXPECT_EQ(Sin(0), 0);
    EXPECT_EQ(Cos(0), 1);
    // A negative zero as x counts as lying on the left, hence half a turn; the sign of y chooses
    // the side.
    EXPECT_EQ(Atan2(0, -0.0F), Pi);
    EXPECT_EQ(Atan2(-0.0F, -0.0F), -Pi);
    // The sign bit is asked for because -0 and 0 compare equal.
    EXPECT_TRUE(std::signbit(Atan2(-0.0F, 0)));
    EXPECT_EQ(Atan2(Infinity, -Infinity), 0x1.2d97c8p+1F); // Three eighths of a turn.
    EXPECT_EQ(Acos(1), 0);
    EXPECT_EQ(Acos(-1), Pi);
    EXPECT_EQ(Exp(0), 1);
    // e^100 is about 2.7e43, beyond the largest float, while e^-200 is below the smallest one.
    EXPECT_EQ(Exp(100), Infinity);
    EXPECT_EQ(Exp(-200), 0);
    EXPECT_FALSE(std::signbit(Exp(-200)));
    for (const float nan :
         {Sin(Infinity), Cos(std::nanf("")), Acos(1.5F), Atan2(std::nanf(""), 1), Exp(std::nanf(""))}) {
        EXPECT_TRUE(std::isnan(nan));
    }
}

TEST(Curve, PassesThroughItsKeysAndHoldsItsEnds) {
    const Curve arc = Curve::Through({{0, 0}, {0.5F, 2}, {1, 0}});
    EXPECT_FLOAT_EQ(arc.Evaluate(0.5F), 2);
    // Straight lines would give 1 here. The extra 0.25 is what a cubic yields that leaves the
    // first key with slope 4 and is level at the peak: 1 + 0.5 / 8 * 4.
    EXPECT_FLOAT_EQ(arc.Evaluate(0.25F), 1.25F);
    const Curve line = Curve::Through({{1, 10}, {3, 20}});
    // With two keys the curve is straight, so 1.5, a quarter of the way, gives 12.5. Times outside
    // the keys take the nearest key's value, and a curve without keys gives 0.
    EXPECT_EQ((std::array{line.Evaluate(0), line.Evaluate(1.5F), line.Evaluate(9)}),
              (std::array{10.0F, 12.5F, 20.0F}));
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Random, IntegersExcludeTheMaximumAndASeedRepeats) {
    Random::Stream first(7);
    Random::Stream second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = first.Range(-1, 2);
        // Both streams must draw in every round to stay in step.
        EXPECT_EQ(value, second.Range(-1, 2));
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives back its minimum.
    EXPECT_EQ(first.Range(5, 5), 5);
    // The width of this range does not fit an int, so computing it as one would overflow.
    EXPECT_LT(first.Range(INT_MIN, INT_MAX), INT_MAX);
}

} // namespace
} // namespace Engine
