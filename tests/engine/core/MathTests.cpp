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
    EXPECT_TRUE(Approximately(Euler({30, 90, 0}) * Axis::Forward, Vector3(std::sqrt(0.75F), -0.5F, 0)));
}

TEST(Math, EulerAnglesComeBackAsTheSameRotation) {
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
    for (const Vector3& direction : {Axis::Up, -Axis::Up, -Axis::Forward, Vector3(3, -1, 2)}) {
        EXPECT_TRUE(Approximately(LookRotation(direction) * Axis::Forward, Normalized(direction)));
    }
    EXPECT_NEAR(Angle(RotateTowards({}, Euler({0, 100, 0}), 30), Quaternion()), 30, 1e-3);
}

TEST(Math, ConversionsToIntegersAreDefinedForEveryFloat) {
    for (const float value : {Infinity, -Infinity, std::nanf(""), 3e9F}) {
        EXPECT_EQ(ToInt(value), INT_MIN);
    }
    EXPECT_EQ(ToInt(-1.9F), -1);
    EXPECT_EQ((std::array{RoundToInt(0.5F), RoundToInt(1.5F), RoundToInt(2.5F), RoundToInt(-2.5F)}),
              (std::array{0, 2, 2, -2}));
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
    float position = 0;
    float velocity = 200;
    for (int step = 0; step < 90; ++step) {
        position = SmoothDamp(position, 10, velocity, 0.3F, 1.0F / 30);
        ASSERT_LE(position, 10);
    }
    EXPECT_NEAR(position, 10, 1e-3);
}

TEST(Curve, PassesThroughItsKeysAndHoldsItsEnds) {
    const Curve arc = Curve::Through({{0, 0}, {0.5F, 2}, {1, 0}});
    EXPECT_FLOAT_EQ(arc.Evaluate(0.5F), 2);
    EXPECT_FLOAT_EQ(arc.Evaluate(0.25F), 1.25F);
    const Curve line = Curve::Through({{1, 10}, {3, 20}});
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
        EXPECT_EQ(value, second.Range(-1, 2));
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(first.Range(5, 5), 5);
    EXPECT_LT(first.Range(INT_MIN, INT_MAX), INT_MAX);
}

} // namespace
} // namespace Engine
