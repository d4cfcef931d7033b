/*
 * Exercises a barracks and a headquarters through their task launchers: training, refusals,
 * cancelling, population limits, upgrades, squads and passive income. SetUp supplies a finished
 * barracks and a full stock, and tests that need scarcity lower the stock themselves. The usual
 * pattern is to launch a task, step until its result appears in the faction's lists, then compare
 * the ledger with an earlier snapshot. A launch reserves its cost, completion pays it and
 * cancelling gives it back.
 */
#include "game/skirmish/SkirmishTest.h"
#include "warloom/construction/contracts/IEntityUpgradeManager.h"
#include "warloom/construction/contracts/IRallypoint.h"
#include "warloom/construction/contracts/IUnitCreator.h"
#include "warloom/construction/contracts/IUnitSquad.h"
#include "warloom/construction/contracts/IUpgradeLauncher.h"
#include "warloom/entities/contracts/IPendingTasksHandler.h"

namespace Testing {
namespace {

using enum ErrorMessage;

// Production, upgrades and squads on the skirmish map, through the commands that its buttons send.
class SkirmishProductionTest : public SkirmishTest {
protected:
    void SetUp() override {
        // The base has to run first: SetStock and Build both work on the match that it starts.
        SkirmishTest::SetUp();
        SetStock("ore", 2000);
        SetStock("crystal", 1000);
        SetStock("energy", 100);
        barracks = &Build("Barracks", {-50, 0, -48});
    }
    template <class T> T& Part(const IEntity& entity) { return *Ref(entity.Object().GetComponent<T>()); }
    IUnitCreator& Troops() { return Part<IUnitCreator>(*barracks); }
    // Looks the task up by its code, so most tests do not depend on the order of the barracks'
    // tasks.
    int TaskOf(std::string_view code) { return Troops().FindTaskIndex(code); }
    IPendingTasksHandler& Queue(const IEntity& entity) { return *entity.GetPendingTasksHandler(); }
    static bool Has(const IEntity* entity, std::string_view componentCode) {
        return entity->EntityComponents().Find(componentCode) != nullptr;
    }

    Ref<IBuilding> barracks;
};

TEST_F(SkirmishProductionTest, ABarracksTrainsToItsFlagAndPaysOnce) {
    const int ore = Stock("ore");
    ASSERT_EQ(Troops().LaunchTaskAction(TaskOf("rifleman"), true), none);
    ASSERT_TRUE(StepUntil([&] { return Units("rifleman").size() == 1; }, 12));
    const Ref<IUnit> rifleman = Units("rifleman")[0];
    // Exactly one price of 60 is gone, so the launch and the completion did not both charge for
    // the unit.
    EXPECT_EQ(Stock("ore"), ore - 60);
    const Vector3 flag = Part<IRallypoint>(*barracks).GotoPosition();
    ASSERT_TRUE(StepUntil([&] { return rifleman->IsIdle(); }, 10));
    EXPECT_LT(Engine::Distance(rifleman->Object().Position(), flag), 3.0F);
    EXPECT_EQ(Ledger("population")[0], 4) << "three workers and the rifleman";
}

TEST_F(SkirmishProductionTest, ARefusedOrCancelledTaskLeavesStockAndReservationsAsTheyWere) {
    // Ore for one rifleman. Costs are paid when a unit is done.
    SetStock("ore", 70);
    const auto untouched = std::array{Ledger("ore"), Ledger("crystal"), Ledger("population")};
    ASSERT_EQ(Troops().LaunchTaskAction(TaskOf("rifleman"), true), none);
    // Taken after the launch, with the rifleman's reservations in it. A refusal must leave this
    // state as it is, while cancelling must lead back to the one before.
    const auto queued = std::array{Ledger("ore"), Ledger("crystal"), Ledger("population")};
    const struct {
        std::string_view code;
        float id;
        ErrorMessage reason;
    } refusals[] = {
        {"flame_trooper", 0, taskMissingResourceRequirements}, // the crystal is there, the ore is not
        {"transport", 0, taskMissingResourceRequirements},
        {"", 99, invalid},
        {"", -1, invalid},
        {"", Engine::Infinity, invalid},
        {"", NAN, invalid},
    };
    for (const auto& [code, id, reason] : refusals) {
        // An empty code selects the second route, where the task's number travels as the x of a
        // position. That is a float, so infinity and NAN can arrive as well as numbers beyond the
        // list.
        const ErrorMessage answer = code.empty()
                                        ? Troops().LaunchActionLocal(0, {.target = Vector3(id, 0, 0)})
                                        : Troops().LaunchTaskAction(TaskOf(code), true);
        EXPECT_EQ(answer, reason) << code << id;
        EXPECT_EQ(Queue(*barracks).Queue().size(), 1U) << code << id;
        EXPECT_EQ((std::array{Ledger("ore"), Ledger("crystal"), Ledger("population")}), queued) << code << id;
    }
    Queue(*barracks).CancelAll();
    EXPECT_EQ((std::array{Ledger("ore"), Ledger("crystal"), Ledger("population")}), untouched);
    // Time passes so that a rifleman wrongly left in training would have the chance to appear.
    Wait(10);
    EXPECT_TRUE(Units("rifleman").empty());
}

TEST_F(SkirmishProductionTest, PopulationAndLimitsHoldBackTraining) {
    // Seven free slots, of which four medics are the most that may be.
    const int medic = TaskOf("medic");
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(Troops().LaunchTaskAction(medic, true), none) << i;
    }
    // Three workers and four queued medics take 7 of 10 places, so there is still room. The
    // refusal comes from the medics' own limit, which counts units in the queue too.
    EXPECT_EQ(Troops().LaunchTaskAction(medic, true), unitCreatorMaxActiveInstancesReached);
    ASSERT_EQ(Troops().LaunchTaskAction(TaskOf("flame_trooper"), true), none);
    ASSERT_TRUE(StepUntil([&] { return Queue(*barracks).Queue().empty(); }, 60));
    // Three workers, four medics at one slot each and a flame trooper at two: 3 + 4 + 2 = 9.
    EXPECT_EQ(Ledger("population")[0], 9);

    // A flame trooper takes two slots, and one is left.
    EXPECT_EQ(Troops().LaunchTaskAction(TaskOf("flame_trooper"), true), taskMissingResourceRequirements);
    EXPECT_TRUE(Queue(*barracks).Queue().empty());
    ASSERT_EQ(Troops().LaunchTaskAction(TaskOf("rifleman"), true), none);
    ASSERT_TRUE(StepUntil([&] { return Units("rifleman").size() == 1; }, 12));
    // The rifleman has filled the tenth place. The snapshot shows that a refusal for lack of room
    // reserves neither ore nor population.
    const auto full = std::array{Ledger("ore"), Ledger("population")};
    EXPECT_EQ(Troops().LaunchTaskAction(TaskOf("rifleman"), true), taskMissingResourceRequirements);
    EXPECT_EQ((std::array{Ledger("ore"), Ledger("population")}), full);

    Build("Depot", {-50, 0, -60});
    ASSERT_EQ(Troops().LaunchTaskAction(TaskOf("rifleman"), true), none) << "a depot makes room";
    ASSERT_TRUE(StepUntil([&] { return Units("rifleman").size() == 2; }, 12));
}

TEST_F(SkirmishProductionTest, TheLongRiflesArmLivingAndLaterRiflemen) {
    ASSERT_EQ(Troops().LaunchTaskAction(TaskOf("rifleman"), true), none);
    ASSERT_TRUE(StepUntil([&] { return Units("rifleman").size() == 1; }, 12));
    // Trained before the upgrade, so this unit shows that living riflemen are rearmed and not just
    // new ones.
    const Ref<IUnit> veteran = Units("rifleman")[0];
    EXPECT_TRUE(Has(veteran, "rifle"));

    auto& armoury = Part<IUpgradeLauncher>(*barracks);
    ASSERT_EQ(armoury.LaunchTaskAction(0, true), none);
    ASSERT_TRUE(StepUntil([&] { return Has(veteran, "long_rifle"); }, 25));
    EXPECT_FALSE(Has(veteran, "rifle"));

    ASSERT_EQ(Troops().LaunchTaskAction(TaskOf("rifleman"), true), none);
    ASSERT_EQ(Troops().LaunchTaskAction(TaskOf("flame_trooper"), true), none);
    // The rifleman was queued ahead of the flame trooper in the same barracks, so waiting for the
    // second unit covers the first as well.
    ASSERT_TRUE(StepUntil([&] { return Units("flame_trooper").size() == 1; }, 25));
    EXPECT_TRUE(Has(Units("rifleman")[1], "long_rifle"));
    EXPECT_TRUE(Has(Units("flame_trooper")[0], "attack")) << "only riflemen are rearmed";
}

TEST_F(SkirmishProductionTest, TheCommandCentreReplacesTheLivingHeadquartersAndLaterOnes) {
    const auto count = [&](std::string_view code) {
        return std::ranges::count_if(Faction().Buildings(), [&](const Ref<IBuilding>& building) {
            return building && building->Code() == code;
        });
    };
    // The launcher sits on the headquarters that the upgrade replaces, so the reference is good
    // only until the command centre appears.
    auto& command = Part<IUpgradeLauncher>(BuildingOf("headquarters"));
    const int ore = Stock("ore");
    ASSERT_EQ(command.LaunchTaskAction(0, true), none);
    EXPECT_EQ(command.LaunchTaskAction(0, true), locked) << "once is enough";
    ASSERT_TRUE(StepUntil([&] { return count("command_centre") == 1; }, 35));
    Step();
    EXPECT_EQ(count("headquarters"), 0);
    // A single price of 200, although the launch was tried twice: the locked second attempt cost
    // nothing.
    EXPECT_EQ(Stock("ore"), ore - 200);
    EXPECT_EQ(Ledger("population")[1], 10) << "the replaced one's room is not counted twice";

    // Builders read the record to put up command centres from now on.
    IEntityUpgradeManager::Launched launched;
    ASSERT_TRUE(Service<IEntityUpgradeManager>().TryGet(Player, launched));
    ASSERT_EQ(launched.size(), 1U);
    EXPECT_EQ(launched[0].sourceCode, "headquarters");
    EXPECT_EQ(launched[0].target->Code(), "command_centre");
    // The rival may have no record at all or an empty one; both mean that the upgrade stayed with
    // the player's faction.
    EXPECT_FALSE(Service<IEntityUpgradeManager>().TryGet(Player + 1, launched) && !launched.empty());
}

TEST_F(SkirmishProductionTest, ARifleSquadIsTrainedTogether) {
    // The squad's task is found by its offset of 4 from the single rifleman's, so this line
    // depends on the order of the barracks' tasks.
    ASSERT_EQ(Troops().LaunchTaskAction(TaskOf("rifleman") + 4, true), none);
    ASSERT_TRUE(StepUntil([&] { return Units("rifleman").size() == 3; }, 25));
    const std::vector<Ref<IUnit>> squad = Units("rifleman");
    // The first check matters: without it, three units with no squad would compare as equal below.
    ASSERT_TRUE(squad[0]->Squad());
    EXPECT_EQ(squad[0]->Squad(), squad[1]->Squad());
    EXPECT_EQ(squad[0]->Squad(), squad[2]->Squad());
    EXPECT_EQ(squad[0]->Squad()->Units().size(), 3U);
}

TEST_F(SkirmishProductionTest, AGeneratorMakesEnergyByItself) {
    const int energy = Stock("energy");
    Build("Generator", {-50, 0, -62});
    Wait(6.5);
    // The exact amount catches a payment too many as well as one that is missing.
    EXPECT_EQ(Stock("energy"), energy + 8);
}

} // namespace
} // namespace Testing
