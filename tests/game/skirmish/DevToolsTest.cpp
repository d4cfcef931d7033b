/*
 * Loads the debug scene and works its tools through their on-screen buttons, then reads task
 * queues, building states, stock and faction limits. The two automatic tools start switched on, so
 * a first press turns one off and lets work pile up, and a second turns it on and must clear the
 * pile at once. A rival's queues, buildings and numbers are read beside the player's to show how
 * far a tool reaches. Faults are counted where entities vanish while a tool still lists them.
 */
#include "warloom/lobby/DevTools.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/skirmish/SkirmishTest.h"
#include "warloom/construction/contracts/IUnitCreator.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IPendingTasksHandler.h"

namespace Testing {
namespace {

// Faction index passed to the helpers. Left out, they speak of the local player.
constexpr int Rival = 1;

// The developer tools of the skirmish_debug scene: the local player's queues and buildings complete at once,
// its stock and limits are reset at start, and the buttons switch or apply the tools. Other factions are
// untouched.
class DevToolsTest : public SkirmishTest {
protected:
    // Replaces the base set-up without calling it, so it has to load its scene and set match
    // itself. The step lets the tools do their work at start before a test reads anything.
    void SetUp() override {
        LoadScene("skirmish_debug");
        match = &Find<IGameManager>("Match");
        Step();
    }
    template <class T> T& Tool() { return Find<T>("Match/DevTools"); }
    void Press(std::string_view button) {
        Find<Engine::Button>(Format("Match/DevTools/Screen/Safe/Tools/{0}", button)).Click();
        Step();
    }
    std::string LabelOf(std::string_view button) {
        return Find<Engine::Text>(Format("Match/DevTools/Screen/Safe/Tools/{0}/Face/Label", button))
            .GetText();
    }
    IUnitCreator& Troops(const IBuilding& barracks) {
        return *Ref(barracks.Object().GetComponent<IUnitCreator>());
    }
    void Queue(IBuilding& barracks, int count) {
        for (int i = 0; i < count; i++) {
            // The result is not looked at. The tests judge by the queue count and the number of
            // units instead.
            Troops(barracks).LaunchTaskAction(Troops(barracks).FindTaskIndex("rifleman"), false);
        }
    }
};

TEST_F(DevToolsTest, AtStartThePlayersStockAndLimitsAreResetAndTheLabelsShowEachTool) {
    EXPECT_EQ(Stock("ore"), 5000) << "a type without capacity holds exactly the configured amount";
    EXPECT_EQ(Stock("crystal"), 2000);
    const std::array<int, 4> population = Ledger("population");
    // Entry 1 of the ledger is the capacity.
    EXPECT_EQ(population[1], 30) << "a type with capacity is added to: the headquarters' 10 and 20";
    EXPECT_NE(Stock("ore", Rival), 5000);
    EXPECT_EQ(Ledger("population", Rival)[1], 10);

    EXPECT_EQ(LabelOf("Tasks"), "<color=green>Auto-Complete Tasks</color>");
    EXPECT_EQ(LabelOf("Buildings"), "<color=green>Auto-Construct Buildings</color>");
    EXPECT_EQ(LabelOf("Resources"), "Reset Resources");
    EXPECT_EQ(LabelOf("Limits"), "Reset Faction Limits");

    SetStock("ore", 12);
    Press("Resources");
    EXPECT_EQ(Stock("ore"), 5000);
    // The second reset adds its 20 again, 30 + 20 = 50, while ore goes from 12 back to exactly
    // 5000 and not to 5012.
    EXPECT_EQ(Ledger("population")[1], 50);
}

TEST_F(DevToolsTest, QueuedTasksCompleteAtOnceWhileActiveAndWhenSwitchedBackOn) {
    IBuilding& barracks = Build("Barracks", {-50, 0, -48});
    IBuilding& rivalBarracks = Build("Barracks", {50, 0, 48}, Rival);
    // The rival has to afford its tasks too. Otherwise its queue would be empty for want of ore,
    // and the comparison would prove nothing.
    SetStock("ore", 5000, Rival);
    Queue(barracks, 2);
    Queue(rivalBarracks, 2);
    Step();
    EXPECT_EQ(barracks.GetPendingTasksHandler()->QueueCount(), 0);
    EXPECT_EQ(Units("rifleman").size(), 2U);
    EXPECT_EQ(rivalBarracks.GetPendingTasksHandler()->QueueCount(), 2) << "only the local player's";

    Press("Tasks");
    EXPECT_EQ(LabelOf("Tasks"), "<color=red>Auto-Complete Tasks</color>");
    Queue(barracks, 3);
    Step();
    EXPECT_EQ(barracks.GetPendingTasksHandler()->QueueCount(), 3);
    Press("Tasks");
    EXPECT_EQ(LabelOf("Tasks"), "<color=green>Auto-Complete Tasks</color>");
    EXPECT_EQ(barracks.GetPendingTasksHandler()->QueueCount(), 0);
    // The first 2 and the 3 that waited while the tool was off.
    EXPECT_EQ(Units("rifleman").size(), 5U);
    EXPECT_EQ(rivalBarracks.GetPendingTasksHandler()->QueueCount(), 2);
}

TEST_F(DevToolsTest, AQueueThatVanishesIsForgottenAndTheToolLeavesEveryQueueWhenDestroyed) {
    IBuilding& kept = Build("Barracks", {-50, 0, -48});
    IBuilding& vanishing = Build("Barracks", {-40, 0, -48});
    auto& tool = Tool<PendingTasksAutoCompleter>();
    const auto listed = [&](IBuilding& barracks) {
        // Exactly one entry, so a queue listed twice fails as well as a missing one.
        return std::ranges::count(tool.PendingTaskHandlers(), barracks.GetPendingTasksHandler()) == 1;
    };
    ASSERT_TRUE(listed(kept) && listed(vanishing));
    Engine::Destroy(&vanishing.Object()); // Gone without dying.
    Step();
    // Off and on again: switching on goes through the listed queues, which is where one that no
    // longer exists would raise a fault.
    Press("Tasks");
    Press("Tasks");
    EXPECT_EQ(TakeFaults(), 0);

    Ref<IPendingTasksHandler> queue = kept.GetPendingTasksHandler();
    const int subscribers = queue->PendingTaskStateUpdated.SubscriberCount();
    Engine::Destroy(&tool);
    Step();
    // One subscriber fewer means that the tool took back its own subscription and left the others
    // alone.
    EXPECT_EQ(queue->PendingTaskStateUpdated.SubscriberCount(), subscribers - 1);
    Queue(kept, 1);
    Step();
    EXPECT_EQ(queue->QueueCount(), 1) << "nothing completes it any more";
}

TEST_F(DevToolsTest, PlacedBuildingsAreBuiltAtOnceWhileActiveAndWhenSwitchedBackOn) {
    IBuilding& depot = Place("Depot", {-50, 0, -48});
    IBuilding& rivalDepot = Place("Depot", {50, 0, 48}, Rival);
    Step();
    EXPECT_TRUE(depot.IsBuilt());
    EXPECT_FALSE(rivalDepot.IsBuilt()) << "only the local player's";

    Press("Buildings");
    EXPECT_EQ(LabelOf("Buildings"), "<color=red>Auto-Construct Buildings</color>");
    IBuilding& first = Place("Depot", {-40, 0, -48});
    IBuilding& second = Place("Turret", {-45, 0, -40});
    IBuilding& destroyed = Place("Generator", {-55, 0, -40});
    Step();
    EXPECT_FALSE(first.IsBuilt() || second.IsBuilt());
    // Destroyed while the tool is off, so its entry must be gone before the next press walks the
    // list.
    destroyed.Health()->Destroy(false, nullptr);
    Step();
    Press("Buildings");
    EXPECT_TRUE(first.IsBuilt() && second.IsBuilt()) << "every listed one, though each completion unlists it";
    // The list also takes in other factions' buildings, but the tool does not complete them, so
    // the rival's depot stays on it.
    EXPECT_TRUE(Tool<AutoBuildingConstructor>().ConstructionBuildings().size() == 1U) << "the rival's alone";
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(DevToolsTest, EachFactionCountsInLimitRowsOfItsOwnAcrossPresses) {
    auto& tool = Tool<FactionLimitSetter>();
    // Opens the tool to the rival as well. If both factions counted in the same rows, the player's
    // four turrets would put the rival at its limit too.
    tool.Set(FactionSlotRoleFilter{.allowedFactionSlotRoles = {}, .localFactionOnly = false});
    for (int i = 0; i < 4; i++) {
        // Set 6 apart, at x of -50, -44, -38 and -32.
        Build("Turret", {-50.0F + static_cast<float>(6 * i), 0, -40});
    }
    Step();
    EXPECT_TRUE(Faction().HasReachedLimit("turret", "defence")) << "four turrets of four";
    EXPECT_FALSE(Faction(Rival).HasReachedLimit("turret", "defence")) << "the rival has none";
    // Applies the limits again over existing counts. A reset to 0 would wrongly allow a fifth
    // turret.
    Press("Limits");
    EXPECT_TRUE(Faction().HasReachedLimit("turret", "defence")) << "a further press keeps the counts";
    EXPECT_FALSE(Faction(Rival).HasReachedLimit("barracks", "production"));
}

} // namespace
} // namespace Testing
