/*
 * Checks two kinds of upgrade: one replaces whole entities by another template, the other swaps a
 * component inside them. Define writes an upgrade into a template of its own and returns the
 * component, and Launch passes it to the manager for its kind. Army and Drills then show what
 * became of the units. The managers keep records of launches, which is how a repeat is refused,
 * how a ring of triggers ends and how units that appear later can still receive a component
 * upgrade.
 */
#include "warloom/MatchTest.h"
#include "warloom/construction/contracts/IEntityComponentUpgradeManager.h"
#include "warloom/construction/contracts/IEntityUpgradeManager.h"
#include "warloom/construction/contracts/IUnitManager.h"
#include "warloom/construction/upgrades/EntityComponentUpgrade.h"
#include "warloom/construction/upgrades/EntityUpgrade.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Testing {
namespace {

class UpgradeTest : public MatchTest {
protected:
    // Miner is a Dummy with a generator coded "pick", and Drill holds nothing but the generator
    // that replaces it. Miners therefore keep the code "dummy" in Army's text.
    void SetUp() override {
        Write("templates/Miner.yaml", "{base: test/Dummy, components: {ResourceGenerator: {code: pick, "
                                      "resources: [{type: test/Gold, value: {amount: 3}}]}}}");
        Write("templates/Drill.yaml", "components: {ResourceGenerator: {code: drill}}");
    }

    /// An upgrade on a template of its own.
    template <class T> T& Define(std::string_view fields) {
        Match();
        // The counter gives each definition its own name, so one test can define several upgrades
        // without overwriting the first.
        const std::string name = Format("Upgrade{0}", ++defined);
        Write(Format("templates/{0}.yaml", name),
              Format("components: {{{0}: {{{1}}}}}",
                     std::is_same_v<T, EntityUpgrade> ? "EntityUpgrade" : "EntityComponentUpgrade", fields));
        // This is the component on the template itself; no entity is spawned to carry the upgrade.
        return *Engine::Content::Current().Template(name).GetComponent<T>();
    }
    // The index is handed on unchecked, so tests can launch an entry that does not exist.
    ErrorMessage Launch(EntityUpgrade& upgrade, int faction, int index = 0) {
        return Service<IEntityUpgradeManager>().LaunchLocal(upgrade, upgrade.GetUpgrade(index), faction);
    }
    ErrorMessage Launch(EntityComponentUpgrade& upgrade, int faction, int index = 0) {
        return Service<IEntityComponentUpgradeManager>().LaunchLocal(upgrade, upgrade.GetUpgrade(index),
                                                                     faction);
    }

    /// Code and health of each living unit, oldest first.
    std::string Army() {
        std::string text;
        // Replacements are new units and so come last. Each entry ends with a space, which the
        // expected strings have to include.
        for (const IUnit* unit : Service<IUnitManager>().AllUnits()) {
            text += Format("{0}:{1} ", unit->Code(), HealthOf(unit));
        }
        return text;
    }
    Ref<Unit> Miner(int faction) {
        Match();
        return SpawnUnit(Engine::Content::Current().Template("Miner"), faction, {});
    }
    static bool Drills(const IEntity* miner) {
        // Both halves matter: a miner that gained the drill but kept the pick does not count as
        // upgraded.
        return miner->EntityComponents().Contains("drill") && !miner->EntityComponents().Contains("pick");
    }
    // The source entity is left out on purpose. Callers put it in front, and the text on its own
    // serves as an upgrade that must be refused.
    static constexpr std::string_view ToDrill =
        "upgrades: [{sourceComponentCode: pick, upgradeTarget: Drill}]";

    int defined = 0;
};

TEST_F(UpgradeTest, AFactionsUnitsAreReplacedWithTheirShareOfHealthAndNeverNone) {
    // 30 of 60 is half, so the soldier gets 50 of 100. The next unit has 1 of 1000, which would
    // come to a tenth of a point and is raised to 1.
    const auto hurt = SpawnUnit("Dummy", Player, {3, 0, 4}, "UnitHealth: {maxHealth: 60, initialHealth: 30}");
    SpawnUnit("Dummy", Player, {}, "UnitHealth: {maxHealth: 1000, initialHealth: 1}");
    SpawnUnit("Dummy", Rival, {40, 0, 0});
    SpawnUnit("Archer", Player, {-5, 0, 0});
    Service<ISelectionManager>().Add(hurt, SelectionType::single);
    auto& upgrade =
        Define<EntityUpgrade>("sourceEntity: test/Dummy, upgrades: [{upgradeTarget: test/Soldier}]");

    EXPECT_EQ(Launch(upgrade, Player), ErrorMessage::none);
    // The rival's unit and the archer are untouched and stay in front; the two soldiers follow in
    // the order of the units they replaced.
    EXPECT_EQ(Army(), "dummy:100 archer:100 soldier:50 soldier:1 ");
    // The selection has passed to the replacement, which stands where the old unit stood.
    const IEntity* selected = Service<ISelectionManager>().GetSingleSelectedEntity(EntityType::unit);
    ASSERT_EQ(HealthOf(selected), 50);
    EXPECT_NEAR(selected->Object().Position().z, 4, 0.1);
    // A launch is remembered per faction: the player's second one is refused, the rival's first
    // goes through.
    EXPECT_EQ(Launch(upgrade, Player), ErrorMessage::upgradeLaunched);
    EXPECT_EQ(Launch(upgrade, Rival), ErrorMessage::none);
    Step(3);
    // The reference turns empty once the old unit's object is gone, which the test checks after
    // three steps.
    EXPECT_FALSE(hurt);
}

TEST_F(UpgradeTest, ABuildingIsReplacedAndStaysSelected) {
    Service<ISelectionManager>().Add(SpawnBuilding("Building", Player, {}), SelectionType::single);
    Launch(Define<EntityUpgrade>("sourceEntity: test/Building, upgrades: [{upgradeTarget: test/Tower}]"),
           Player);

    const auto* tower =
        As<IBuilding>(Service<ISelectionManager>().GetSingleSelectedEntity(EntityType::building));
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->Code(), "tower");
    // The replacement arrives finished and does not have to be constructed.
    EXPECT_TRUE(tower->IsBuilt());
}

TEST_F(UpgradeTest, ARefusedLaunchChangesNothing) {
    const auto miner = Miner(Player);
    // The second entry would turn a unit into a building and also triggers the first entry. If its
    // refusal still ran the triggers, Army would show a soldier.
    auto& entities = Define<EntityUpgrade>(
        "sourceEntity: test/Dummy, upgrades: [{upgradeTarget: test/Soldier}, {upgradeTarget: test/Tower, "
        "triggerUpgrades: [{upgradeComp: '@.'}]}]");
    auto& parts = Define<EntityComponentUpgrade>(Format("sourceEntity: Miner, {0}", ToDrill));

    EXPECT_EQ(Launch(entities, Free), ErrorMessage::invalid);
    EXPECT_EQ(Launch(entities, Player, 1), ErrorMessage::upgradeTypeMismatch);
    // There are two entries, so index 2 is just past the end.
    EXPECT_EQ(Launch(entities, Player, 2), ErrorMessage::invalid);
    EXPECT_EQ(Launch(parts, 2), ErrorMessage::invalid);
    EXPECT_EQ(Launch(parts, Player, -1), ErrorMessage::invalid);
    // Here the upgrade names no source entity.
    EXPECT_EQ(Launch(Define<EntityComponentUpgrade>(ToDrill), Player), ErrorMessage::invalid);

    EXPECT_EQ(Army(), "dummy:100 ");
    // Neither the miner in play nor one spawned afterwards is changed. Army is read before this
    // line because the new miner would add to its text.
    EXPECT_FALSE(Drills(miner) || Drills(Miner(Player)));
    EXPECT_TRUE(Service<IEntityUpgradeManager>().Elements()[Player].empty());
}

TEST_F(UpgradeTest, AComponentUpgradeReachesTheFactionsLivingAndLaterEntities) {
    const auto ours = Miner(Player);
    const auto theirs = Miner(Rival);
    auto& upgrade = Define<EntityComponentUpgrade>(Format("sourceEntity: Miner, {0}", ToDrill));
    // One period passes, so each generator holds 3 gold that nobody has collected.
    Wait(1.5);

    EXPECT_EQ(Launch(upgrade, Player), ErrorMessage::none);
    EXPECT_TRUE(Drills(ours));
    EXPECT_EQ(Gold(Player), 3) << "what the replaced generator held is paid out";
    // The upgrade also applies to a miner spawned after the launch, but not to the miners of the
    // rival or of no faction.
    EXPECT_TRUE(Drills(Miner(Player)));
    EXPECT_FALSE(Drills(theirs) || Drills(Miner(Free)));
    EXPECT_EQ(Launch(upgrade, Player), ErrorMessage::upgradeLaunched);
}

TEST_F(UpgradeTest, AnUpgradeMayLeaveTheLivingAsTheyAre) {
    const auto veteran = Miner(Player);
    // The upgrade text goes in as an argument, so its braces need no doubling.
    constexpr std::string_view LaterOnly = "sourceEntity: Miner, updateSpawnedInstances: false, {0}";
    Launch(Define<EntityComponentUpgrade>(Format(LaterOnly, ToDrill)), Player);
    Launch(Define<EntityUpgrade>(Format(LaterOnly, "upgrades: [{upgradeTarget: test/Soldier}]")), Player);

    EXPECT_EQ(Army(), "dummy:100 ");
    EXPECT_FALSE(Drills(veteran));
    EXPECT_TRUE(Drills(Miner(Player)));
    // The launch is recorded even though no living unit was replaced.
    EXPECT_EQ(Service<IEntityUpgradeManager>().Elements()[Player].size(), 1);
}

TEST_F(UpgradeTest, ARingOfRecordedTriggersEndsAtTheFirstRepeat) {
    // Entry 0 first lists an empty trigger, which is passed over, and then triggers entry 1, which
    // triggers entry 0 again. That third launch finds its record and is refused, so two records
    // and one message remain.
    Define<EntityUpgrade>(
        "sourceEntity: test/Dummy, upgrades: [{upgradeTarget: test/Soldier, triggerUpgrades: [{}, "
        "{upgradeComp: '@.', upgradeIndex: 1}]}, {upgradeTarget: test/Archer, triggerUpgrades: "
        "[{upgradeComp: '@.'}]}]")
        .LaunchLocal(Match(), 0, Player);

    EXPECT_EQ(Service<IEntityUpgradeManager>().Elements()[Player].size(), 2);
    EXPECT_EQ(Logged("has been already launched!"), 1);
}

TEST_F(UpgradeTest, ASourceOnlyUpgradeThatTriggersItselfRunsOnceForItsOwnEntity) {
    // Builds an upgrade whose source is its own entity and whose trigger is itself. The kind is
    // used twice, as the component's name and in the reference back to it, so the two always
    // agree.
    const auto ring = [](std::string_view kind, std::string_view target) {
        return Format("{0}: {{sourceEntity: '@.', sourceInstanceOnly: true, upgrades: [{{{1}, "
                      "triggerUpgrades: [{{upgradeComp: '@.:{0}'}}]}}]}}",
                      kind, target);
    };
    // It has a "pick" as well, so an upgrade that reached beyond its own entity would show here.
    const auto bystander = Miner(Player);
    const auto hero =
        SpawnUnit("Dummy", Player, {5, 0, 0},
                  Format("ResourceGenerator: {{code: pick}}, {0}, {1}",
                         ring("EntityComponentUpgrade", "sourceComponentCode: pick, upgradeTarget: Drill"),
                         ring("EntityUpgrade", "upgradeTarget: test/Soldier")));
    // Held by reference, so the checks below see the records as they are at that moment.
    const auto& records = Service<IEntityComponentUpgradeManager>().SourceOnlyElements();

    Part<EntityComponentUpgrade>(*hero).LaunchLocal(Match(), 0, Player);
    EXPECT_TRUE(Drills(hero));
    EXPECT_FALSE(Drills(bystander));
    ASSERT_TRUE(records.Contains(Ref<IEntity>(hero)));
    // The upgrade triggered itself, yet there is one record: the second run was turned away.
    EXPECT_EQ(records.begin()->second.size(), 1);

    Part<EntityUpgrade>(*hero).LaunchLocal(Match(), 0, Player);
    EXPECT_EQ(Army(), "dummy:100 soldier:100 ");
    // The hero was replaced by the soldier, and its record went with it.
    EXPECT_TRUE(records.begin() == records.end());
    // An upgrade for its own entity alone leaves no record for the faction.
    EXPECT_TRUE(Service<IEntityUpgradeManager>().Elements()[Player].empty());
}

} // namespace
} // namespace Testing
