/*
 * Follows an opponent's upgrade manager from sleep to a finished upgrade. It is inactive until the
 * faction owns a building with an upgrade launcher; then it tries an upgrade each period, and
 * holds back the cost of one it cannot pay for. Once the gold is there, grunts become soldiers and
 * unit production moves to the new code.
 */
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/opponent/NPCLedger.h"
#include "warloom/opponent/NPCUpgradeManager.h"
#include "warloom/opponent/OpponentTest.h"

namespace Testing {
namespace {

class OpponentUpgradeTest : public OpponentTest {
protected:
    // The templates are written before the opponent starts. The lab's one task costs 20 gold and
    // turns test/Grunt into test/Soldier.
    void SetUp() override {
        OpponentTest::SetUp();
        Write("templates/test/GruntToSoldier.yaml", "components: {EntityUpgrade: {sourceEntity: test/Grunt, "
                                                    "upgrades: [{upgradeTarget: test/Soldier}]}}");
        Write("templates/test/Lab.yaml",
              "{base: test/Hut, components: {Building: {_name: Lab, code: lab, category: ''}, "
              "BuildingHealth: {initialHealth: 100}, PendingTasksHandler: {}, UpgradeLauncher: {code: "
              "research, "
              "upgradeTasks: [{taskUI: test/Make, templateObject: test/GruntToSoldier, "
              "requiredResources: [{type: test/Gold, value: {amount: 20}}]}]}}}");
        StartOpponent(std::string(Production) +
                      ", NPCUpgradeManager: {logEvents: true, upgradeReloadRange: 0.5, acceptanceRange: 1}");
    }
    NPCUpgradeManager& Manager() { return Component<NPCUpgradeManager>(); }
};

TEST_F(OpponentUpgradeTest, SleepsWithoutLaunchersAndUpgradesOnceItCanPay) {
    SpawnUnit("Grunt", Rival, {-4, 0, 0});
    Wait(1);
    EXPECT_FALSE(Manager().IsActive()) << "it has no launcher";

    Build("Lab", {8, 0, 0});
    EXPECT_TRUE(Manager().IsActive());
    // Longer than the reload of 0.5, so at least one attempt has been made, and refused for lack
    // of gold.
    Wait(1);
    ASSERT_FALSE(Manager().EventLogs().empty());
    EXPECT_TRUE(Manager().EventLogs().back().ends_with(
        "Launching upgrade on lab: Success? False - Error: taskMissingResourceRequirements"))
        << Manager().EventLogs().back();

    // What it cannot pay for yet it holds back from training, until its next period.
    EXPECT_EQ(Stock("gold").ReservedAmount(), 20);
    SetGold(15);
    // Passes one more period with 15 gold, which is 5 short, so the reservation of 20 has to be
    // there again afterwards.
    Wait(0.6F);
    EXPECT_EQ(Stock("gold").ReservedAmount(), 20);
    const auto& resources = Service<IResourceManager>();
    EXPECT_FALSE(
        resources.HasResources(ResourceInput{resources.TryGetResourceTypeWithKey("gold"), {10}}, Rival))
        << "a grunt's gold is not free";
    EXPECT_EQ(CheckNPCLedgers(Match()), std::vector<std::string>());

    // Exactly the cost: the manager's own reservation must not stand in the way of its own
    // upgrade.
    SetGold(20);
    Wait(2);
    EXPECT_EQ(Stock("gold").ReservedAmount(), 0);
    EXPECT_EQ(Units("soldier"), 1);
    EXPECT_EQ(Units("grunt"), 0);
    EXPECT_EQ(Component<INPCUnitCreator>().GetActiveUnitRegulator("grunt"), nullptr)
        << "production follows the upgrade";
    ASSERT_NE(Component<INPCUnitCreator>().GetActiveUnitRegulator("soldier"), nullptr);
    EXPECT_EQ(Regulator("soldier").Count(), 1);
    // Without a launcher the request is turned down with false.
    EXPECT_FALSE(Manager().OnUpgradeLaunchRequest(nullptr, 0));
}

} // namespace
} // namespace Testing
