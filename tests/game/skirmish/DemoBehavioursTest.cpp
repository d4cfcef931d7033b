/*
 * Puts entities on a running map, then builds, damages, trains or gathers with them and reads the
 * outcome from model transforms, active flags and component state. Progress depends on match time,
 * so several tests freeze the match in the middle of a motion and require the exact same pose
 * afterwards. The end of an entity is seen through a Ref, which turns false once its object is
 * gone. Two tests write templates of their own, based on existing ones, to put a component on an
 * entity that does not normally carry it or to take away what it needs.
 */
#include "engine/animation/Animator.h"
#include "game/skirmish/SkirmishTest.h"
#include "warloom/construction/contracts/IResourceCollector.h"
#include "warloom/construction/contracts/IUnitCreator.h"
#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/lobby/FarmStateHandler.h"
#include "warloom/lobby/ModelHeightModifier.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/ITimeModifier.h"
#include "warloom/movement/contracts/ICarriableUnit.h"
#include "warloom/movement/contracts/IUnitCarrier.h"

namespace Testing {
namespace {

// The small behaviours that show a skirmish at work, on the map's own templates: buildings rise and sink,
// the barracks' door opens, the headquarters' dish turns, the farm shows its crops and the chest opens.
class DemoBehavioursTest : public SkirmishTest {
protected:
    /// The first T on the entity's object or below it.
    template <class T> static T& Part(const Engine::Component& owner) {
        return *Ref(owner.GetComponentInChildren<T>());
    }
    /// An object below the entity's; it throws when there is none.
    static SceneObject& Below(const IEntity& entity, std::string_view path) {
        SceneObject* found = entity.Object().Find(path);
        // Throwing lets callers take a plain reference, and the test framework reports the message
        // as that test's failure, so a renamed part cannot pass unnoticed.
        if (!found) {
            throw std::runtime_error(Format("{0} has no {1}", entity.Code(), path));
        }
        return *found;
    }
    /// The player's farm or chest.
    IResource& Nearby(std::string_view code) {
        const Vector3 home = BuildingOf("headquarters").Object().Position();
        // Both resource types around the headquarters are searched by code, energy first, and the
        // first match is returned.
        for (const std::string_view type : {"energy", "crystal"}) {
            for (const Ref<IResource>& resource : Resources(type, home)) {
                if (resource->Code() == code) {
                    return *resource;
                }
            }
        }
        throw std::runtime_error(Format("there is no {0}", code));
    }
    static bool TurnedTo(const SceneObject& object, Vector3 angles) {
        // Compares orientations and not angles, so different Euler angles for the same pose still
        // match: 360 about an axis equals 0.
        return Engine::Angle(object.LocalRotation(), Engine::Euler(angles)) < 0.1F;
    }
    // Only the model moves and the entity's own object stays put. A height of 0 is ground level
    // and a negative one is sunk.
    static float ModelHeight(const IEntity& entity) { return entity.Model()->LocalPosition().y; }
    // A negative amount does damage, as the farm and chest tests use it. A failed assertion here
    // leaves only this helper, and the calling test goes on.
    static void Heal(IEntity& entity, int amount) {
        ASSERT_EQ(entity.Health()->AddLocal({amount, nullptr}, true), ErrorMessage::none);
    }
    /// The match's speed goes to 0 while it is frozen.
    void Freeze(bool frozen) {
        Match().SetState(frozen ? GameStateType::frozen : GameStateType::running);
        // One frame under the new state, so that whatever the caller measures next is already
        // moving or held.
        Step();
    }
};

TEST_F(DemoBehavioursTest, APlacedBuildingRisesWithItsHealthAndStandsAtGroundLevelOnceBuilt) {
    IBuilding& barracks = Place("Barracks", {-50, 0, -48});
    Step();
    EXPECT_NEAR(ModelHeight(barracks), -4, 0.01F) << "it starts sunk by its full rise";

    // Multiplied before it is divided, because 6 / 10 alone would be 0 in whole numbers.
    Heal(barracks, barracks.Health()->MaxHealth() * 6 / 10 - 1);
    Wait(3);
    // The rise is 4 in all and three fifths of it is 2.4, so the model stands at -4 + 2.4 = -1.6.
    EXPECT_NEAR(ModelHeight(barracks), -1.6F, 0.05F)
        << "three fifths of the way up, with three fifths of its health";

    // More than is missing, since the building already has three fifths. The surplus must be
    // accepted and complete it.
    Heal(barracks, barracks.Health()->MaxHealth());
    ASSERT_TRUE(barracks.IsBuilt());
    // Read with no frame in between: completion puts the model at exactly 0 instead of letting it
    // glide there.
    EXPECT_EQ(ModelHeight(barracks), 0);
    Wait(1);
    EXPECT_EQ(ModelHeight(barracks), 0) << "no longer driven";
}

TEST_F(DemoBehavioursTest, WhileTheMatchIsStoppedARisingBuildingHoldsItsHeight) {
    IBuilding& barracks = Place("Barracks", {-50, 0, -48});
    Step();
    Heal(barracks, barracks.Health()->MaxHealth() / 2);
    // Short enough to catch the model on its way to -2, half of its rise of 4. The check that the
    // modifier is active proves this; had the model already arrived, holding still under the
    // freeze would show nothing.
    Wait(0.3);
    const auto& modifier = Part<BuildingModelHeightModifier>(barracks);
    ASSERT_TRUE(modifier.IsActive());
    Freeze(true);
    ASSERT_EQ(ITimeModifier::CurrentModifier(), 0);
    const float held = ModelHeight(barracks);
    Wait(2);
    EXPECT_EQ(ModelHeight(barracks), held) << "it was still on its way up, and must not drift on";

    Freeze(false);
    Wait(3);
    EXPECT_NEAR(ModelHeight(barracks), -2, 0.05F) << "and goes on once the match does";
}

TEST_F(DemoBehavioursTest, AFallenBuildingSinksOverItsDestroyDelayUnlessItHasNone) {
    IBuilding& barracks = Build("Barracks", {-50, 0, -48});
    Step();
    ASSERT_EQ(ModelHeight(barracks), 0);
    // The waits below are worked out from this delay, so a change in the template fails here first
    // and not as an odd height.
    ASSERT_EQ(barracks.Health()->DestroyObjectDelay(), 2.5F);
    ASSERT_EQ(barracks.Health()->Destroy(false, nullptr), ErrorMessage::none);
    Wait(1.25);
    // Half of the way after half of the delay makes the full sink 4.5, a little deeper than the 4
    // by which a placed building rises.
    EXPECT_NEAR(ModelHeight(barracks), -2.25F, 0.3F) << "half of the way down after half of the delay";
    // 1.25 s have passed and up to 1.5 s more are allowed, 2.75 s in all against a delay of 2.5 s.
    const Ref<IBuilding> sinking(&barracks);
    EXPECT_TRUE(StepUntil([&] { return !sinking; }, 1.5));

    // Replaced by its upgrade, a building dies with no delay: it must not sink, nor divide by that 0.
    IBuilding& depot = Build("Depot", {-50, 0, -40});
    Step();
    ASSERT_EQ(depot.Health()->DestroyLocal(true, nullptr), ErrorMessage::none);
    EXPECT_EQ(ModelHeight(depot), 0);
    // The height was read at once and could still change later. An inactive modifier shows that no
    // sinking has begun.
    EXPECT_FALSE(Part<BuildingModelHeightModifier>(depot).IsActive());
}

TEST_F(DemoBehavioursTest, AWreckedTransportSettlesIntoTheGroundOverItsDestroyDelay) {
    IUnit& transport = Spawn("Transport", {-50, 0, -48});
    Wait(1);
    EXPECT_EQ(ModelHeight(transport), 0);
    // Read from the transport, so that the waits scale with its template: half a delay to the
    // middle, then up to a whole one, which leaves half a delay to spare.
    const float delay = transport.Health()->DestroyObjectDelay();
    ASSERT_EQ(transport.Health()->Destroy(false, nullptr), ErrorMessage::none);
    Wait(delay / 2);
    // A full way down of 1.2, far less than a building's.
    EXPECT_NEAR(ModelHeight(transport), -0.6F, 0.2F) << "half of its way down";
    const Ref<IUnit> wreck(&transport);
    EXPECT_TRUE(StepUntil([&] { return !wreck; }, delay));
}

TEST_F(DemoBehavioursTest, TheBarracksDoorDropsOpenForEachUnitItMakesAndShutsAfterASecondAndAHalf) {
    IBuilding& barracks = Build("Barracks", {-50, 0, -48});
    SetStock("ore", 1000);
    Step();
    const SceneObject& ramp = Below(barracks, "Model/Ramp");
    ASSERT_TRUE(TurnedTo(ramp, {0, 0, 0}));
    ASSERT_NEAR(ramp.LocalPosition().z, 2.3F, 0.01F) << "where the model's door rests";

    auto& troops = *Ref(barracks.Object().GetComponent<IUnitCreator>());
    // Training runs through the barracks' real task queue, because it is the creation of the unit
    // that opens the door.
    ASSERT_EQ(troops.LaunchTaskAction(troops.FindTaskIndex("rifleman"), false), ErrorMessage::none);
    ASSERT_TRUE(StepUntil([&] { return !Units("rifleman").empty(); }, 30));
    EXPECT_TRUE(TurnedTo(ramp, {95, 0, 0})) << "open as a ramp";

    Freeze(true);
    // Twice the second and a half that the door stays open, so a countdown that ran on without the
    // match would have shut it by now.
    Wait(3);
    EXPECT_TRUE(TurnedTo(ramp, {95, 0, 0})) << "its countdown waits for the match";
    Freeze(false);
    // Just past the full second and a half, as almost none of the countdown had run before the
    // freeze.
    Wait(1.6);
    EXPECT_TRUE(TurnedTo(ramp, {0, 0, 0}));
}

TEST_F(DemoBehavioursTest, ADoorOnACarrierOpensForEachUnitLetOutAndEachOpeningRestartsItsCountdown) {
    // The same door component, here fed by a unit carrier and not a unit creator, and turning 90
    // about y where the barracks' ramp turns 95 about x. Both the source of the openings and the
    // angles are thus settings of the template.
    Write("templates/skirmish/DoorTransport.yaml", "base: skirmish/Transport\n"
                                                   "components: {BarracksDoorSystem: {unitCarrier: \"@\", "
                                                   "door: \"@Door\", openEulerAngles: [0, 90, 0]}}\n");
    IUnit& transport = Spawn("DoorTransport", {-50, 0, -48});
    auto& carrier = *Ref(transport.Object().GetComponent<IUnitCarrier>());
    const SceneObject& door = Below(transport, "Door");
    const Ref<IUnit> worker = Units("worker")[0];
    // Takes one worker in and lets it out again, with a frame after each so that the door can
    // react. Assertions in it leave only the lambda.
    const auto rideAndLeave = [&] {
        ASSERT_EQ(carrier.Add(worker, worker->GetCarriableUnit()->GetAddableData(false)), ErrorMessage::none);
        Step();
        ASSERT_EQ(carrier.EjectAction(worker, false, false), ErrorMessage::none);
        Step();
    };
    Wait(0.5);
    rideAndLeave();
    EXPECT_TRUE(TurnedTo(door, {0, 90, 0}));
    Wait(1);
    rideAndLeave();
    // Counting from the first opening, the second comes at about 1 s and this check at about 2 s.
    // The first countdown would have ended at 1.5 s, so a door still open proves the restart; it
    // shuts at about 2.5 s, before the last check.
    Wait(1);
    EXPECT_TRUE(TurnedTo(door, {0, 90, 0})) << "a second and a half from the second opening";
    Wait(0.6);
    EXPECT_TRUE(TurnedTo(door, {0, 0, 0}));
}

TEST_F(DemoBehavioursTest, TheHeadquartersDishTurnsOnceBuiltAndStopsWithTheMatch) {
    const SceneObject& dish = Below(BuildingOf("headquarters"), "Model/Dish");
    const auto yaw = [&] { return Engine::ToEuler(dish.LocalRotation()).y; };
    const float before = yaw();
    Wait(1);
    // Adding 360 before the remainder keeps the difference positive when the yaw wraps: from 330
    // to 30 it is -300, which becomes 60.
    EXPECT_NEAR(std::fmod(yaw() - before + 360, 360.0F), 60, 2) << "60 degrees a second about its mast alone";
    EXPECT_NEAR(Engine::ToEuler(dish.LocalRotation()).x, 0, 0.01F);

    Freeze(true);
    const Quaternion held = dish.LocalRotation();
    Wait(1);
    EXPECT_EQ(dish.LocalRotation(), held);
}

TEST_F(DemoBehavioursTest, TheFarmShowsItsRipeCropsAndHarvestingQueuesItsNextLookWhichItNeverReaches) {
    IResource& resource = Nearby("farm");
    const auto& states = Part<FarmStateHandler>(resource);
    EXPECT_EQ(states.CurrStateID(), 0);
    EXPECT_TRUE(Below(resource, "Model/Ripe").IsActiveSelf());
    EXPECT_FALSE(Below(resource, "Model/Stubble").IsActiveSelf());
    EXPECT_FALSE(Below(resource, "Model/Shoots").IsActiveSelf());

    // Harvesting pays energy at once, and counts towards the next look.
    const Ref<IUnit> worker = Units("worker")[0];
    ASSERT_EQ(worker->CollectorComponent()->SetTarget(TargetData<IEntity>(&resource), true),
              ErrorMessage::none);
    ASSERT_TRUE(StepUntil([&] { return Stock("energy") >= 40; }, 60));
    EXPECT_EQ(states.CurrStateID(), 0) << "a look is shown until something ends it, and nothing does";
    // The next look waits in the queue by its index, 1, while the current one stays 0, so the ripe
    // model goes on showing.
    EXPECT_EQ(states.TargetStateIDs(), (std::deque<int>{1}));
    EXPECT_TRUE(Below(resource, "Model/Ripe").IsActiveSelf());

    // Damage that no collector did counts for nothing.
    const int collected = states.LastCollectedResources();
    // Heal names no source for the damage, so the handler has no collector to credit and its count
    // must stand still.
    Heal(resource, -10);
    EXPECT_EQ(states.LastCollectedResources(), collected);
}

TEST_F(DemoBehavioursTest, ACropThatGrowsStepsUpToItsHeightAndHoldsWhileTheMatchIsStopped) {
    SceneObject& sprout = Engine::CreateObject("Sprout");
    // Built by hand without a farm around it, so the test itself has to call Enable and
    // UpdateHeight.
    CropState growing{.show = {&sprout}, .targetHeight = 1, .speed = 2, .snapHeight = false};
    growing.Enable();
    EXPECT_EQ(sprout.LocalPosition().y, 0);
    // Pairs each frame with one update and stops early on arrival. The result tells whether the
    // height was reached within the given time.
    const auto grow = [&](double seconds) {
        bool reached = false;
        for (double time = 0; time < seconds && !reached; time += FrameSeconds) {
            Step();
            reached = growing.UpdateHeight(0.02F);
        }
        return reached;
    };
    EXPECT_FALSE(grow(0.3));
    const float midway = sprout.LocalPosition().y;
    EXPECT_GT(midway, 0.1F);

    Freeze(true);
    EXPECT_FALSE(grow(1));
    EXPECT_EQ(sprout.LocalPosition().y, midway) << "it was on its way up, and must not drift on";
    Freeze(false);
    EXPECT_TRUE(grow(5));
    EXPECT_NEAR(sprout.LocalPosition().y, 1, 0.02F);

    // snapHeight is left at its default here, and Enable alone puts the sprout at 0.5, down from
    // the 1 it had grown to. The update then has nothing left to do and reports arrival.
    CropState snapping{.show = {&sprout}, .targetHeight = 0.5F};
    snapping.Enable();
    EXPECT_EQ(sprout.LocalPosition().y, 0.5F);
    EXPECT_TRUE(snapping.UpdateHeight(0.02F));
}

TEST_F(DemoBehavioursTest, AnEmptiedChestThrowsItsLidOpenInASpurtOfSparksAndIsGoneThreeSecondsLater) {
    IResource& resource = Nearby("chest");
    const SceneObject& chest = resource.Object();
    auto& animator = *Ref(Below(resource, "Model").GetComponent<Engine::Animator>());
    Wait(1);
    EXPECT_FALSE(animator.GetBool("IsOpen"));

    const Ref<IUnit> worker = Units("worker")[0];
    // Leaves exactly 3 health whatever the chest holds: with 100 it adds -97. The worker then
    // empties it in a moment and still deals the last blow itself.
    Heal(resource, -resource.Health()->CurrHealth() + 3);
    ASSERT_EQ(worker->CollectorComponent()->SetTarget(TargetData<IEntity>(&resource), true),
              ErrorMessage::none);
    ASSERT_TRUE(StepUntil([&] { return resource.Health()->IsDead(); }, 30));
    EXPECT_TRUE(animator.GetBool("IsOpen"));
    const auto& sparks = Service<IEffectObjectPool>().ActiveDic().At("treasure");
    ASSERT_EQ(sparks.size(), 1U);
    EXPECT_EQ(sparks[0]->Object().Parent(), &chest);
    // The flag is set at once, but the animator needs time to pass into its open state.
    Wait(1);
    EXPECT_EQ(animator.StateName(), "Open");
    // With the second already waited this allows 3.5 s, enough for a removal after three.
    const Ref<IResource> emptied(&resource);
    EXPECT_TRUE(StepUntil([&] { return !emptied; }, 2.5));
}

TEST_F(DemoBehavioursTest, APartWithoutWhatItDrivesOrOnTheWrongEntitySaysSoAndDoesNothing) {
    // Each row is a component setting laid over the Barracks template and the message it must log.
    // A ~ is YAML's null and clears a reference; the last two rows put a chest's and a farm's
    // component on a building.
    const struct {
        const char* components;
        const char* error;
    } cases[] = {
        {"BuildingModelHeightModifier: {model: ~}",
         "[BuildingModelHeightModifier - barracks] The 'Model' field must be assigned!"},
        {"BarracksDoorSystem: {door: ~}", "[BarracksDoorSystem] The 'Door' field must be assigned!"},
        {"OpenTreasureHandler: {}", "[OpenTreasureHandler] The 'Animator' field must be assigned!"},
        {"FarmStateHandler: {farmStates: [{crops: []}, {crops: []}]}",
         "[FarmStateHandler] This component must be spawned for a IResource type of entity."},
    };
    int written = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.components);
        // A name of its own for every case, so that no case is built from a template written for
        // an earlier one.
        const std::string name = Format("Broken{0}", written++);
        Write(Format("templates/skirmish/{0}.yaml", name),
              Format("base: skirmish/Barracks\ncomponents: {{{0}}}\n", test.components));
        IBuilding& barracks = Build(name, {-50, 0, -48});
        Wait(0.5);
        // Exactly once over half a second of frames: the component reports its trouble and stops,
        // and does not repeat it each frame.
        EXPECT_EQ(Logged(test.error), 1);
        EXPECT_EQ(ModelHeight(barracks), 0);
        ASSERT_EQ(barracks.Health()->Destroy(false, nullptr), ErrorMessage::none);
        // Outlasts the barracks' destroy delay of 2.5 s, so the spot is free when the next case
        // builds there.
        Wait(3);
    }
}

} // namespace
} // namespace Testing
