/*
 * Checks what the skirmish map offers before anyone plays: the starting forces and fields of both
 * factions, paths that lead round a boulder, and the place from which sound is heard. Positions
 * are read from the scene objects, so the expected numbers here have to change together with the
 * map.
 */
#include "engine/audio/AudioListener.h"
#include "game/skirmish/SkirmishTest.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/selection/contracts/IMainCameraController.h"
#include "warloom/selection/contracts/IMainCameraPanningHandler.h"

namespace Testing {
namespace {

using SkirmishMapTest = SkirmishTest;

TEST_F(SkirmishMapTest, EveryStartPlaceHasAHeadquartersThreeWorkersAndItsOwnFields) {
    ASSERT_EQ(Match().FactionCount(), 2) << "the player and one opponent";
    for (int faction = 0; faction < 2; ++faction) {
        EXPECT_EQ(Units("worker", faction).size(), 3U) << faction;
        const Vector3 home = BuildingOf("headquarters", faction).Object().Position();
        // The corner at (-62, 0, -62) is about 87.7 from the centre of the map.
        EXPECT_GT(Engine::Distance(home, Vector3()), 80.0F) << "in a corner";
        const auto within = [&](std::string_view type) {
            return std::ranges::count_if(Resources(type, home), [&](const Ref<IResource>& field) {
                return Engine::Distance(field->Object().Position(), home) < 20;
            });
        };
        EXPECT_EQ(within("ore"), 4) << faction;
        EXPECT_EQ(within("crystal"), 2) << faction;
    }
    // Four in the middle and four for each of the two starts: 4 + 2 * (2 + 1 + 1) = 12.
    EXPECT_EQ(Resources("crystal", {}).size(), 12U)
        << "four fields in the middle; two, one further out and a chest on the way out of each start";
    EXPECT_EQ(Stock("ore"), 250);
    // Three workers fill 3 of 10 places, and nothing is reserved while no unit is in training.
    EXPECT_EQ(Ledger("population"), (std::array{3, 10, 0, 0}));
}

TEST_F(SkirmishMapTest, UnitsWalkRoundTheBoulders) {
    const Ref<IUnit> worker = Units("worker")[0];
    const auto walkTo = [&](Vector3 to, float& nearestToRock) {
        EXPECT_EQ(worker->MovementComponent()->SetTarget(TargetData<IEntity>(to), true), ErrorMessage::none);
        const bool arrived = StepUntil(
            [&] {
                // The smallest distance is updated inside the condition because that runs again
                // and again during the walk; a check on arrival would miss the closest point.
                nearestToRock =
                    std::min(nearestToRock, Engine::Distance(worker->Object().Position(), {0, 0, -58}));
                return worker->IsIdle() && Engine::Distance(worker->Object().Position(), to) < 1.5F;
            },
            60);
        EXPECT_TRUE(arrived) << to.x;
    };
    float nearest = 100;
    walkTo({-9, 0, -58}, nearest);
    // The first walk only brings the worker to the west side, so its distances are thrown away.
    // The straight line of the second one runs through the boulder's centre, and ignoring the
    // boulder would bring the minimum close to 0.
    nearest = 100;
    walkTo({9, 0, -58}, nearest);
    EXPECT_GT(nearest, 3.5F) << "the boulder at the south edge blocks a circle of 3.5";
}

TEST_F(SkirmishMapTest, WhatIsHeardIsHeardFromTheGroundInTheMiddleOfTheView) {
    const auto ear = [] {
        const Engine::AudioListener* listener = Engine::AudioListener::Current();
        // Without a listener the height of -100 makes the checks against 0 fail instead of
        // dereferencing null.
        return listener ? listener->Object().Position() : Vector3(0, -100, 0);
    };
    const Vector3 home = BuildingOf("headquarters").Object().Position();
    EXPECT_NEAR(ear().y, 0, 0.01F) << "the camera itself is high above";
    EXPECT_LT(Engine::Distance(ear(), home), 15.0F) << "the camera starts over the headquarters";

    Service<IMainCameraController>().PanningHandler()->LookAt({30, 0, 20}, false);
    // Gives the camera and the listener a few steps to follow the jump.
    Step(6);
    EXPECT_NEAR(ear().y, 0, 0.01F);
    EXPECT_LT(Engine::Distance(ear(), {30, 0, 20}), 15.0F);
}

} // namespace
} // namespace Testing
