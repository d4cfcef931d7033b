/*
 * Checks how health changes, what it reports and what depends on it: death and its awards, the
 * look of a damaged unit, and the construction and repair of buildings. Three small components
 * stand in for game parts: a builder without limits of distance, a site that takes everybody as a
 * worker, and a probe that exposes what an entity tells its components. HealthTest registers them
 * so that YAML overrides can name them. The tests then change health through Add or Destroy2 and
 * read events, gold and child objects.
 */
#include "warloom/MatchTest.h"
#include "warloom/construction/contracts/IBuilder.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/components/FactionEntityTargetProgressComponent.h"
#include "warloom/entities/contracts/IBuildingHealth.h"

namespace Testing {
namespace {

/// Works on its building from wherever it stands, and doubles the pace.
class DistantBuilder final : public FactionEntityTargetProgressComponent<IBuilding>, public virtual IBuilder {
public:
    TargetData<IBuilding> BuildingTarget() const override { return Target(); }
    // The multiplier comes on top of the site's own growth, so 1 means twice the pace: 60 missing
    // points take 3 seconds instead of 6.
    float TimeMultiplier() const override { return 1; }
    const std::vector<BuildingCreationTask*>& CreationTasks() const override { return tasks; }
    const std::vector<BuildingCreationTask*>& UpgradeTargetCreationTasks() const override { return tasks; }
    ErrorMessage IsTargetValid(const SetTargetInputData&) override { return ErrorMessage::none; }

private:
    // These four answers let the work go on without conditions of its own, so it lasts until the
    // target is dropped or Stop is called.
    bool MustStopProgress() override { return false; }
    bool CanEnableProgress() override { return true; }
    bool CanProgress() override { return true; }
    bool MustDisableProgress() override { return false; }

    // Stays empty and serves both getters, which return references and so need an object that
    // outlives the call.
    std::vector<BuildingCreationTask*> tasks;
};

/// Counts every unit of the scene as a worker.
class OpenSite final : public virtual IBuildingWorkerManager {
public:
    std::vector<IUnit*> Workers() const override { return Engine::Scene::Current().FindComponents<IUnit>(); }
    const std::string& Code() const override { return ClassName(); }
    IEntity* GetEntity() const override { return GetComponent<IEntity>(); }
    // Zero of nine places taken, whatever Workers() returns, so the site never looks full.
    int Amount() const override { return 0; }
    int MaxAmount() const override { return 9; }
    bool GetOccupiedPosition(const IUnit*, Vector3&) const override { return false; }
    void Remove(IUnit*) override {}
    Vector3 GetAddablePosition(IUnit*) override { return {}; }
    ErrorMessage CanMove(IUnit*, AddableUnitData) override { return ErrorMessage::none; }
    ErrorMessage Move(IUnit*, AddableUnitData) override { return ErrorMessage::none; }
    ErrorMessage CanAdd(IUnit*, AddableUnitData) override { return ErrorMessage::none; }
    ErrorMessage Add(IUnit*, AddableUnitData) override { return ErrorMessage::none; }
};

/// Shows what its entity has told it of whether the entity can act.
class VitalsProbe final : public EntityComponentBase {
public:
    // The wrapped queries belong to the component base; the probe just makes them callable from a
    // test.
    [[nodiscard]] bool CanLaunchTask() const { return EntityCanLaunchTask(); }
    [[nodiscard]] bool IsAlive() const { return IsEntityAlive(); }
    [[nodiscard]] IAnimatorController* Animator() const { return EntityAnimator(); }
};

class HealthTest : public MatchTest {
protected:
    void Register(Engine::ClassRegistry& classes) override {
        // The base registration has to be kept, since the templates of the tests use its classes
        // too.
        MatchTest::Register(classes);
        classes.Add<DistantBuilder, OpenSite, VitalsProbe>();
    }
    void SetGold(int amount) {
        auto& resources = Service<IResourceManager>();
        resources.SetResource(Player,
                              ResourceInput{resources.TryGetResourceTypeWithKey("gold"), {amount, 0}});
    }
};

TEST_F(HealthTest, ALossIsReportedAsLostAndAGainAsAsked) {
    const auto killer = SpawnUnit("Dummy", Player, {3, 0, 0});
    const auto unit = SpawnUnit("Dummy", Free, {},
                                "UnitHealth: {initialHealth: 90, destroyObjectDelay: 1, destroyAward: "
                                "[{type: test/Gold, value: {amount: 4}}]}");
    IEntityHealth& health = *unit->Health();
    std::vector<int> reports;
    health.EntityHealthUpdated.Subscribe(
        &listener, [&](IEntity&, const HealthUpdateArgs& args) { reports.push_back(args.value); });
    const int gold = Gold(Player);

    // Ten points are missing, yet the report repeats the INT_MAX that was asked for. The sum must
    // not overflow: health stops at 100, as the following loss of exactly 100 shows.
    health.Add({INT_MAX, nullptr});
    health.SetCanDecrease(false);
    EXPECT_EQ(health.AddLocal({-1, nullptr}), ErrorMessage::healthNoDecrease);
    health.SetCanDecrease(true);
    health.Add({INT_MIN, killer});
    // A dead entity refuses gains and a second destruction. Neither refusal adds a report, and the
    // award isn't paid twice.
    EXPECT_EQ(health.AddLocal({5, nullptr}), ErrorMessage::healthDead);
    EXPECT_EQ(health.DestroyLocal(false, killer), ErrorMessage::healthDead);

    EXPECT_EQ(reports, (std::vector{INT_MAX, -100}));
    EXPECT_EQ(health.TerminatedBy(), killer.Get());
    // The award goes to the killer's faction.
    EXPECT_EQ(Gold(Player), gold + 4);
    // The object stays for one second after death: still there at 0.9, gone at 1.1.
    Wait(0.9);
    EXPECT_TRUE(unit);
    Wait(0.2);
    EXPECT_FALSE(unit);
}

TEST_F(HealthTest, ClearingAUnitReportsItsKindsDeathAloneAndFreesItAtTheEndOfTheFrame) {
    const auto unit = SpawnUnit("Dummy", Free, {});
    // Clearing reports the death of a unit but not that of an entity, so a call here is a failure.
    Bus().EntityDeadGlobal.Subscribe(&listener, [] { ADD_FAILURE(); });
    unit->Health()->Destroy2();
    EXPECT_EQ(Host().deadUnits.size(), 1U);
    // The object survives the call itself, so code further up the stack may still use it until the
    // frame ends.
    EXPECT_TRUE(unit);
    Step();
    EXPECT_FALSE(unit);
}

TEST_F(HealthTest, AUnitsPartsKnowThatItCanActUntilTheMomentThatItDies) {
    struct Death {
        const char* how;
        std::function<void(IEntityHealth&)> die;
        bool isHeard; ///< Whether the health raises its death, whose listeners must find the parts told.
    };
    const std::vector<Death> deaths{
        {"killed",
         [](IEntityHealth& health) {
             health.Add({INT_MIN, nullptr});
         },
         true},
        {"cleared", [](IEntityHealth& health) { health.Destroy2(); }, false},
    };
    for (const auto& [how, die, isHeard] : deaths) {
        SCOPED_TRACE(how);
        const auto unit = SpawnUnit("Dummy", Player, {}, "VitalsProbe: {code: probe}");
        const VitalsProbe& probe = *unit->GetComponent<VitalsProbe>();
        EXPECT_TRUE(unit->CanLaunchTask());
        EXPECT_TRUE(probe.CanLaunchTask());
        EXPECT_TRUE(probe.IsAlive());
        // Stays empty if the event is not raised, which tells "not heard" from "heard while still
        // alive".
        std::optional<bool> aliveWhenHeard;
        // Reads the probe from within the event: the parts must have been told before the
        // listeners are called, not after.
        unit->Health()->EntityDead.Subscribe(&listener, [&] { aliveWhenHeard = probe.IsAlive(); });
        die(*unit->Health());
        // A kill is heard with the probe already reporting death; a clearing is not heard at all,
        // yet the parts are told just the same.
        EXPECT_EQ(aliveWhenHeard, isHeard ? std::optional(false) : std::nullopt);
        EXPECT_FALSE(unit->CanLaunchTask());
        EXPECT_FALSE(probe.CanLaunchTask());
        EXPECT_FALSE(probe.IsAlive());
    }
}

TEST_F(HealthTest, AUnitsPartsKnowItsAnimatorControllerAndNoneOnceItIsGone) {
    const auto unit = SpawnUnit("Dummy", Player, {}, "VitalsProbe: {code: probe}");
    const VitalsProbe& probe = *unit->GetComponent<VitalsProbe>();
    IAnimatorController* animator = unit->AnimatorController();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(probe.Animator(), animator);
    // Destroys at once, without waiting for the end of the frame, so both getters must give null
    // straight away and not a stale pointer.
    Engine::DestroyNow(As<Engine::Component>(animator));
    EXPECT_EQ(unit->AnimatorController(), nullptr);
    EXPECT_EQ(probe.Animator(), nullptr);
}

TEST_F(HealthTest, TheLookIsThatOfTheStateWhichHoldsTheHealth) {
    // Of 150 points, 20% is 30 and 50% is 75. Neighbouring ranges share a bound, which belongs to
    // the upper one: 75 shows High and 74 Mid, 30 shows Mid and 29 Low.
    const auto unit =
        SpawnUnit(Template("Dummy", R"(UnitHealth: {maxHealth: 150, initialHealth: 150, states: [
        {usePercentage: true, healthRange: [0, 20], showChildObjects: ['@Low'], hideChildObjects: ['@Mid', '@High']},
        {usePercentage: true, healthRange: [20, 50], showChildObjects: ['@Mid'], hideChildObjects: ['@Low', '@High']},
        {usePercentage: true, healthRange: [50, 100], showChildObjects: ['@High'], hideChildObjects: ['@Low', '@Mid']}]})",
                           "Low: {}, Mid: {}, High: {}"),
                  Player, {});
    // The order matters as much as the values: it includes steps over a bound by one point and
    // jumps past the middle state in both directions.
    for (const auto& [health, look] : {std::pair{150, "High"},
                                       {75, "High"},
                                       {74, "Mid"},
                                       {5, "Low"},
                                       {140, "High"},
                                       {29, "Low"},
                                       {30, "Mid"}}) {
        // Add takes a difference, so the target value is turned into one. The first pass adds 0
        // and checks the look that the unit was spawned with.
        unit->Health()->Add({health - HealthOf(unit), nullptr});
        for (const std::string name : {"Low", "Mid", "High"}) {
            EXPECT_EQ(unit->Object().Find(name)->IsActiveSelf(), name == look) << name << " at " << health;
        }
    }
}

TEST_F(HealthTest, AStateInShareOfTheMaximumIsLeftAtTheFirstChangeAfterTheMaximumMoves) {
    const auto unit =
        SpawnUnit(Template("Dummy", R"(UnitHealth: {maxHealth: 100, initialHealth: 100, states: [
        {usePercentage: true, healthRange: [0, 50], showChildObjects: ['@Low'], hideChildObjects: ['@High']},
        {usePercentage: true, healthRange: [50, 100], showChildObjects: ['@High'], hideChildObjects: ['@Low']}]})",
                           "Low: {}, High: {}"),
                  Player, {});
    const auto shows = [&](const std::string& look) {
        return unit->Object().Find(look)->IsActiveSelf() &&
               !unit->Object().Find(look == "Low" ? "High" : "Low")->IsActiveSelf();
    };
    unit->Health()->Add({-40, nullptr});
    EXPECT_TRUE(shows("High"));
    unit->Health()->SetMax({200, nullptr});
    // 59 of 200 is 29.5%, below the 50% bound, whereas 59 of the former 100 would still show High.
    // The range is therefore measured against the new maximum.
    unit->Health()->Add({-1, nullptr}); // 59 of 200
    EXPECT_TRUE(shows("Low"));
    unit->Health()->SetMax({100, nullptr});
    unit->Health()->Add({1, nullptr}); // 60 of 100
    EXPECT_TRUE(shows("High"));
}

TEST_F(HealthTest, ARepairCostsItsShare) {
    // The price of 30 is for the full maximum, and a repair of 10 costs its part: 30 * 10 / 101 is
    // 2.97, charged as 3, and 30 * 10 / 1 is 300.
    for (const auto& [maxHealth, cost] : {std::pair{101, 3}, {1, 300}}) {
        const auto building = SpawnBuilding("Building", Player, {},
                                            Format("BuildingHealth: {{maxHealth: {0}, repairCosts: [{{type: "
                                                   "test/Gold, value: {{amount: 30}}}}]}}",
                                                   maxHealth));
        SetGold(cost - 1);
        // One gold short is refused. With one to spare the repair is granted and charged in the
        // same call, which leaves exactly that one.
        EXPECT_FALSE(building->GetBuildingHealth()->CanRepair(10, true));
        SetGold(cost + 1);
        EXPECT_TRUE(building->GetBuildingHealth()->CanRepair(10, true));
        EXPECT_EQ(Gold(Player), 1);
    }
}

TEST_F(HealthTest, ABuildingGrowsWithTimeAndIsRepairedOnlyByPaidBuilders) {
    StartMatch("BuildingManager: {constructionType: time}");
    // From 1 to 101 in 10 seconds is 10 points a second, so 4 seconds bring the site to about 41.
    const auto site = SpawnBuilding("Building", Player, {},
                                    R"(OpenSite: {}, BuildingHealth: {maxHealth: 101, initialHealth: 1,
        buildTime: 10, repairCosts: [{type: test/Gold, value: {amount: 100}}]})");
    IBuilder& builder =
        *SpawnUnit("Dummy", Player, {5, 0, 0}, "DistantBuilder: {code: build}")->BuilderComponent();
    SetGold(10);
    Wait(4);
    EXPECT_NEAR(HealthOf(site), 41, 1);

    builder.SetTarget(site.Get(), true);
    // 60 points are left at 20 a second, which takes 3 seconds: unfinished at 2.8, finished at
    // 3.2. The gold is untouched, because construction by time is not paid for.
    Wait(2.8);
    EXPECT_FALSE(site->IsBuilt());
    Wait(0.4);
    EXPECT_TRUE(site->IsBuilt());
    EXPECT_EQ(Gold(Player), 10);

    builder.Stop();
    site->Health()->Add({-50, nullptr});
    Wait(1);
    // A finished building doesn't grow back by itself; without a builder it stays at 51.
    EXPECT_EQ(HealthOf(site), 51);

    builder.SetTarget(site.Get(), true);
    Wait(2);
    // At 100 gold for 101 points, the 10 gold pay for 10 points, from 51 to 61. The builder then
    // gives up its target because nothing is left to pay with.
    EXPECT_EQ(HealthOf(site), 61);
    EXPECT_EQ(Gold(Player), 0);
    EXPECT_FALSE(builder.HasTarget());
}

} // namespace
} // namespace Testing
