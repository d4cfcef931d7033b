/*
 * Plays whole fights and checks what they leave behind: idle survivors, no extra timers,
 * subscriptions, projectiles or search entries, and no allocations once a fight has settled.
 * Deploy builds two mirrored armies from YAML overrides, stepping the match drives them, and the
 * results are read through services and the event bus. Leak and allocation tests compare with a
 * baseline, so the order of reading, waiting and comparing matters. Some assertions exist just to
 * prove that a fight took place, since the main check would pass on an idle field.
 */
#include "support/AllocationCount.h"
#include "warloom/construction/contracts/IUnitManager.h"
#include "warloom/entities/CombatTest.h"
#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/match/contracts/ITimeModifier.h"
#include "warloom/match/time/TimeModifier.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/movement/search/SearchCell.h"

namespace Testing {
namespace {

class BattleTest : public CombatTest {
protected:
    /// Two armies in blocks 25 wide, 2 apart, whose front rows are `gap` apart.
    void Deploy(int unitsPerSide, float gap, std::string_view components) {
        SceneObject* kinds[] = {&Template("Soldier", components), &Template("Archer", components)};
        for (int i = 0; i < unitsPerSide; ++i) {
            const int row = i / 25;
            // With 25 to a row, x runs from -24 to 24 and each further row stands 2 behind the one
            // before. For a gap of 4, unit 26 is a Soldier in row 1 at (-22, 0, 4), and its
            // opponent mirrors it at z = -4.
            const Vector3 place(i % 25 * 2 - 24, 0, gap / 2 + static_cast<float>(row * 2));
            SpawnUnit(*kinds[i % 2], Free, place);
            SpawnUnit(*kinds[i % 2], Player, place * Vector3(1, 1, -1));
        }
    }
    std::vector<Ref<IUnit>> Units() { return Service<IUnitManager>().AllUnits(); }
    void ClearField() {
        // Units() returns its own vector, so the loop keeps walking a stable list whatever the
        // deaths do to the manager's.
        for (IUnit* unit : Units()) {
            // This also runs from inside a death event, when some units are dead already and must
            // not be reported twice.
            if (!unit->Health()->IsDead()) {
                unit->Health()->Destroy2();
            }
        }
    }
};

TEST_F(BattleTest, OneSideFallsAndTheSurvivorsRest) {
    Host().autobattle = true;
    Deploy(10, 10, {});
    const auto hasUnits = [&](int faction) {
        return std::ranges::any_of(Units(), [&](const IUnit* unit) { return unit->FactionID() == faction; });
    };
    for (IUnit* unit : Units()) {
        // Ten units stand at x from -24 to -6, so this point is halfway along both rows and
        // between them, and both sides walk into each other.
        As<Unit>(unit)->move({-15, 0, 0}, false, true, true, false);
    }
    ASSERT_TRUE(StepUntil([&] { return !hasUnits(Player) || !hasUnits(Free); }, 60));
    EXPECT_TRUE(StepUntil([&] { return std::ranges::all_of(Units(), &IUnit::IsIdle); }, 10));
}

TEST_F(BattleTest, ADeathMayClearTheFieldFromInsideTheKillersAttack) {
    for (const char* name : {"Soldier", "Archer"}) {
        SCOPED_TRACE(name);
        StartMatch();
        for (const float x : {0.0F, 1.5F, -1.5F}) {
            SpawnUnit("Dummy", Free, {x, 0, 1.3F}, "UnitHealth: {initialHealth: 1, hitEffect: test/Spark}");
        }
        SpawnUnit(name, Player, {}, R"(UnitAttack: {sourceEffect: test/Spark, targetEffect: test/Spark,
            damage: {areaAttackEnabled: true, areaAttackData: [{range: 4}]}})");
        bool hasEnded = false;
        Bus().UnitDeadGlobal.Subscribe(&listener, [&] {
            // The flag is set before the field is cleared: Destroy2 raises UnitDeadGlobal again
            // for each unit, and those nested calls must not start another clearing.
            if (!std::exchange(hasEnded, true)) {
                ClearField();
            }
        });
        Wait(2);
        // Three dummies and the killer itself, each reported once although the first death set off
        // the others.
        EXPECT_EQ(Host().deadUnits.size(), 4U);
        EXPECT_TRUE(Engine::Scene::Current().FindComponents<IUnit>().empty());
    }
}

TEST_F(BattleTest, ClearedUnitsLeaveNothingBehind) {
    auto& speed = Part<TimeModifier>(Match());
    const auto subscribers = [&] {
        return speed.ModifierUpdated.SubscriberCount() + Bus().EntityDeadGlobal.SubscriberCount() +
               Bus().UnitDeadGlobal.SubscriberCount();
    };
    Step();
    const int subscribersBefore = subscribers();
    const int timersBefore = speed.TimerCount();

    // A cooldown of 60 seconds outlasts the whole test, so the timers of those who have struck are
    // still running when the field is cleared. They can't simply expire before the count is
    // checked.
    Deploy(
        250, 4,
        R"(UnitHealth: {hitEffect: test/Spark}, UnitAttack: {targetEffect: test/Spark, cooldown: {enabled: true, defaultValueRange: 60}})");
    Wait(1.5);
    // Without running timers and active sparks at this point, the checks after the clearing would
    // prove nothing.
    ASSERT_GT(speed.TimerCount(), timersBefore + 100);
    ASSERT_FALSE(Service<IEffectObjectPool>().ActiveDic().At("spark").empty());
    ClearField();
    Wait(3.1); // The life time of the last arrow.

    EXPECT_EQ(speed.TimerCount(), timersBefore);
    EXPECT_EQ(subscribers(), subscribersBefore);
    EXPECT_TRUE(Service<IEffectObjectPool>().ActiveDic().At("spark").empty());
    EXPECT_EQ(ProjectilesInFlight(), 0);
    // Samples 36 points, at -25 to 25 in steps of 10 on both axes, around the area where the
    // armies stood (x up to 24, z up to 20 either way).
    for (float z = -25; z < 30; z += 10) {
        for (float x = -25; x < 30; x += 10) {
            SearchCell* cell = nullptr;
            Service<IGridSearchHandler>().TryGetSearchCell({x, 0, z}, cell);
            EXPECT_TRUE(cell->Entities().empty());
            EXPECT_TRUE(cell->UnitTargetPositionMarkers().empty());
        }
    }
}

TEST_F(BattleTest, SearchingAndFightingAllocateNothingOnceUnderWay) {
    const auto atStart = AllocationCount();
    constexpr auto Tough = "UnitHealth: {maxHealth: 99999, initialHealth: 99999, hitEffect: test/Spark}";
    Deploy(4, 4, Tough);
    // One that searches for every strike, and one that never finds anybody.
    SpawnUnit("Archer", Player, {-20, 0, -6},
              Format("{0}, UnitAttack: {{engageOptions: {{engageOnce: true}}}}", Tough));
    SpawnUnit("Soldier", Player, {40, 0, 40});
    // The warm-up lets pools and caches reach their size before the measured five seconds begin.
    Wait(20);
    // Guards against a counter that doesn't count, with which the equality below would hold for
    // nothing.
    ASSERT_GT(AllocationCount(), atStart) << "allocations are counted";

    const auto before = AllocationCount();
    Wait(5);
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(BattleTest, AThousandUnitsSearchAndFightWithoutAllocating) {
    const auto atStart = AllocationCount();
    // Only the front rows reach each other: the rest search in vain, time after time, in crowded cells.
    Deploy(500, 4, R"(UnitHealth: {maxHealth: 99999, initialHealth: 99999, hitEffect: test/Spark},
        UnitAttack: {sourceEffect: test/Spark, targetEffect: test/Spark,
                     damage: {areaAttackEnabled: true, areaAttackData: [{range: 4}]}})");
    Wait(25); // Until the pools and the caches have grown to what the fight needs.
    ASSERT_GT(AllocationCount(), atStart) << "allocations are counted";

    const auto health = [&] {
        std::int64_t sum = 0;
        for (const IUnit* unit : Units()) {
            sum += unit->Health()->CurrHealth();
        }
        return sum;
    };
    // Summing the health builds a vector of units, which allocates. Hence the first sum is taken
    // before the baseline and the second after the comparison, outside the measured window.
    const std::int64_t healthBefore = health();

    const auto before = AllocationCount();
    Wait(10);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_LT(health(), healthBefore - 1000) << "the fight went on";
}

} // namespace
} // namespace Testing
