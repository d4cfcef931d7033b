/*
 * Checks how builders raise, speed up and repair buildings, which targets they refuse, and which
 * creation tasks they offer. Most tests place a site ten to the east, give it to a worker with
 * SetTarget, and step the match until health or progress shows the result. IsTargetValid is asked
 * on its own where only the verdict matters. The last tests compare the offered tasks as one
 * string, before and after upgrades of the faction.
 */
#include "warloom/construction/ConstructionTest.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/upgrades/Upgrade.h"
#include "warloom/entities/contracts/IBuildingHealth.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/match/contracts/EventArgs.h"

namespace Testing {
namespace {

using enum ErrorMessage;

class BuilderTest : public ConstructionTest {
protected:
    /// A hut (or another template) of the player's at 1 health, or at `health`, ten to the east of a builder
    /// that stands at the origin.
    Ref<Building> Site(int health = 1, std::string_view components = {}, int faction = Player,
                       std::string_view name = "Hut") {
        auto& hut = Copy<Building>(Template(name, components), {10, 0, 0});
        InitBuildingParameters parameters;
        parameters.factionID = faction;
        parameters.setInitialHealth = true;
        parameters.initialHealth = health;
        // Only the default of 1 health gives an unfinished site. Site(100) is a finished hut, and
        // Site(50) a finished one that is damaged.
        parameters.isBuilt = health > 1;
        hut.Init(Match(), parameters);
        return &hut;
    }
    static void Damage(const IEntity* entity, int amount) { entity->Health()->Add({-amount, nullptr}); }
    // Asks for the verdict only; the builder is not given the target.
    static ErrorMessage Judge(IBuilder& builder, IBuilding* target) {
        return builder.IsTargetValid({.target = target});
    }
    [[nodiscard]] bool BuildsUntilWhole(const IBuilding* site, double seconds) {
        return StepUntil([&] { return site->Health()->HasMaxHealth(); }, seconds);
    }

    // Writes an upgrade template with a single entry and launches that entry, index 0, for the
    // faction. LaunchUpgrade("HutToHall", "Hut", "Hall") turns test/Hut into test/Hall.
    void LaunchUpgrade(std::string_view name, std::string_view from, std::string_view to,
                       int faction = Player) {
        Write(Format("templates/{0}.yaml", name),
              Format("components: {{EntityUpgrade: {{sourceEntity: test/{0}, upgrades: [{{upgradeTarget: "
                     "test/{1}}}]}}}}",
                     from, to));
        Engine::Content::Current().Template(name).GetComponent<Upgrade>()->LaunchLocal(Match(), 0, faction);
    }
    // Lists the task codes in order, with those that are disabled in parentheses. A space follows
    // each, so the expected strings end in one.
    static std::string Offers(const IBuilder& builder) {
        std::string codes;
        for (const BuildingCreationTask* task : builder.CreationTasks()) {
            codes += task->IsEnabled() ? task->Data().code : Format("({0})", task->Data().code);
            codes += ' ';
        }
        return codes;
    }
};

TEST_F(BuilderTest, ABuilderTakesASlotAndAddsHealthStepByStepUntilTheHutIsBuilt) {
    // Steps of 33 take the hut from 1 health to 34, 67 and 100, so the third one completes it.
    IBuilder& builder = Worker({0, 0, 0}, "Builder: {healthPerProgress: 33}");
    const Ref<Building> hut = Site();
    ASSERT_EQ(builder.SetTarget(hut.Get(), true), none);
    IEntityWorkerManager& slots = *hut->GetBuildingWorkerMgr();
    EXPECT_EQ(slots.Workers(), std::vector<IUnit*>{As<IUnit>(builder.GetEntity())});

    ASSERT_TRUE(StepUntil([&] { return builder.InProgress(); }, 5));
    // The hut stands at x = 10 and its west slot 2 before it, hence 8.
    EXPECT_TRUE(IsNear(builder.GetEntity()->Object().Position(), {8, 0, 0}, 0.3F)) << "at the west slot";
    ASSERT_TRUE(BuildsUntilWhole(hut, 2));
    EXPECT_EQ(HealthOf(hut), 100);
    EXPECT_TRUE(hut->IsBuilt());
    // The builder lets go of a finished hut within the next frame, not necessarily in the one that
    // completes it.
    Step();
    EXPECT_FALSE(builder.HasTarget());
    EXPECT_TRUE(slots.Workers().empty());
}

TEST_F(BuilderTest, ABuilderWhoCannotQuiteReachItsSlotWorksFromAsNearAsItStops) {
    // The west slot, nearest the builder, is half a unit above the ground: the unit stops below it.
    Write("templates/test/Perch.yaml",
          "{base: test/Hut, children: {Slots: {children: {West: {position: [-2, 0.5, 0]}}}}}");
    // The unit stops half a unit below the slot, which is within the distance of 1 allowed here.
    IBuilder& builder = Worker({0, 0, 0}, "Builder: {healthPerProgress: 33, progressMaxDistance: 1}");
    const Ref<Building> hut = Site(1, {}, Player, "Perch");
    ASSERT_EQ(builder.SetTarget(hut.Get(), true), none);
    ASSERT_TRUE(StepUntil([&] { return builder.InProgress(); }, 5)) << "it stood below its slot for ever";
    EXPECT_TRUE(IsNear(builder.GetEntity()->Object().Position(), {8, 0, 0}, 0.3F));
    EXPECT_TRUE(BuildsUntilWhole(hut, 2));
}

TEST_F(BuilderTest, WhereBuildingsGrowWithTimeEachBuilderSpeedsThemUp) {
    Start("test/Hut, test/Well", "BuildingManager: {constructionType: time}");
    IBuilder& builder = Worker({6, 0, 0}, "Builder: {timeMultiplier: 1}");
    const Ref<Building> helped = Site();
    // This hut gets no builder and serves as the measure: it must grow too, but more slowly.
    auto& alone = Copy<Building>(Template("Hut"), {-10, 0, 10});
    InitBuildingParameters parameters;
    parameters.factionID = Player;
    alone.Init(Match(), parameters);

    ASSERT_EQ(builder.SetTarget(helped.Get(), true), none);
    // The limit lies below the full four seconds, so a hut that grew unaided would miss it, while
    // the two seconds of a helped one leave time for the walk.
    ASSERT_TRUE(BuildsUntilWhole(helped, 3.5)) << "four seconds of build time, halved";
    EXPECT_TRUE(helped->IsBuilt());
    EXPECT_FALSE(alone.IsBuilt());
    // Some growth by now shows that time alone raises this hut, though it is not yet finished.
    EXPECT_GT(HealthOf(&alone), 30);
    EXPECT_TRUE(StepUntil([&] { return alone.IsBuilt(); }, 2));
}

TEST_F(BuilderTest, ARepairIsPaidStepByStepAndStopsWhenTheGoldRunsOut) {
    IBuilder& builder = Worker({6, 0, 0});
    const Ref<Building> hut = Site(100);
    ASSERT_TRUE(hut->IsBuilt());
    // From 50 health, each step adds 5 and costs 5 gold: 12 gold falls to 7 and then 2, while
    // health rises to 55 and then 60. The third step cannot be paid, so the builder gives up its
    // target and its slot.
    Damage(hut, 50);
    SetGold(12); // Enough for two steps of 5, at 99 gold for 99 health.

    ASSERT_EQ(builder.SetTarget(hut.Get(), true), none);
    EXPECT_TRUE(StepUntil([&] { return !builder.HasTarget(); }, 5));
    EXPECT_EQ(HealthOf(hut), 60);
    EXPECT_EQ(Gold(Player), 2);
    // The same hut is now refused when asked about afresh, for want of gold and not for its
    // health.
    EXPECT_EQ(Judge(builder, hut), constructionResourcesMissing);
    EXPECT_TRUE(hut->GetBuildingWorkerMgr()->Workers().empty());
}

TEST_F(BuilderTest, TargetsThatABuilderMayNotTakeAreRefusedWithTheirCode) {
    IBuilder& builder = Worker({0, 0, 0});
    const Ref<Building> rivals = Site(1, {}, Rival);
    const Ref<Building> whole = Site(100);
    const Ref<Building> narrow =
        Site(1, "BuildingWorkerManager: {defineMaxAmount: true, maxWorkerAmount: 1}");
    // Another worker takes the only place, so that the site is full when the first builder asks.
    ASSERT_EQ(Worker({12, 0, 0}).SetTarget(narrow.Get(), true), none);
    const Ref<Building> dying = Site(50);
    // All 50 health is taken, and no frame is stepped before the verdict on this hut is asked for.
    Damage(dying, 50);

    EXPECT_EQ(Judge(builder, nullptr), invalid);
    EXPECT_EQ(Judge(builder, rivals), factionMismatch);
    EXPECT_EQ(Judge(builder, whole), targetHealthtMaxReached);
    EXPECT_EQ(Judge(builder, narrow), workersMaxAmountReached);
    EXPECT_EQ(Judge(builder, dying), targetDead);
    // An ordinary site is accepted by the same builder, so the refusals above come from the
    // targets.
    EXPECT_EQ(Judge(builder, Site()), none);

    // A step that would take health away makes the builder itself invalid: it logs one error,
    // refuses even a good site and offers no tasks.
    IBuilder& unsound = Worker({0, 0, 4}, "Builder: {healthPerProgress: -1}");
    EXPECT_EQ(Logged("] The 'Health Per Progress' must have a positive value."), 1);
    EXPECT_EQ(Judge(unsound, Site()), invalid);
    EXPECT_TRUE(unsound.CreationTasks().empty());
}

TEST_F(BuilderTest, WithoutBuildTimeARepairStepIsAllThatIsMissing) {
    Start("test/Hut, test/Well", "BuildingManager: {constructionType: time}");
    IBuilder& builder = Worker({6, 0, 0});
    const Ref<Building> hut = Site(100, "BuildingHealth: {buildTime: 0}");
    // With no build time there are no smaller steps, so all 40 missing health is priced at once,
    // at 1 gold each: 39 gold is too little and 40 is just enough.
    Damage(hut, 40);
    SetGold(39);
    EXPECT_EQ(Judge(builder, hut), constructionResourcesMissing);
    SetGold(40);
    EXPECT_EQ(Judge(builder, hut), none);
}

TEST_F(BuilderTest, ATaskWithoutATemplateIsRefusedAloneAndTheOthersStayOnOffer) {
    // The first task names no template. It stays in the list and looks enabled, but it cannot be
    // launched, and the second must work regardless.
    IBuilder& builder = Worker({0, 0, 0}, "Builder: {creationTasks: [{taskUI: test/BuildHut}, "
                                          "{taskUI: test/BuildWell, templateObject: test/Well}]}");
    EXPECT_EQ(Offers(builder), "build_hut build_well ");
    EXPECT_EQ(Logged("The 'Prefab Object' field must be assigned to a prefab"), 1);
    EXPECT_EQ(Logged("field unassigned!"), 0);
    EXPECT_FALSE(Order(builder, "build_hut"));
    // The refused order must not count as a launch.
    EXPECT_EQ(builder.CreationTasks().front()->LaunchTimes(), 0);
    EXPECT_TRUE(Order(builder, "build_well"));
}

TEST_F(BuilderTest, TasksAreNumberedInOrderAndFollowTheFactionsUpgrades) {
    // The hall borrows the hut's task UI, so its code is `build_hut` as well. In the lists below,
    // a `build_hut` at the end is the hall.
    const std::string tasks =
        "Builder: {creationTasks: [{taskUI: test/BuildHut, templateObject: test/Hut}, "
        "{taskUI: test/BuildWell, templateObject: test/Well}], "
        "upgradeTargetCreationTasks: [{taskUI: test/BuildHut, templateObject: test/Hall}]}";
    IBuilder& early = Worker({0, 0, 0}, tasks);
    EXPECT_EQ(Offers(early), "build_hut build_well ");
    // Numbering runs on from the two ordinary tasks, 0 and 1, into the upgrade targets.
    EXPECT_EQ(early.UpgradeTargetCreationTasks().front()->ID(), 2);

    Selection().Add(early.GetEntity(),
                    SelectionType::single); // Only a selected one's panel is asked to reload.
    int reloads = 0;
    Bus().EntityComponentTaskUIReloadRequestGlobal.Subscribe(
        &listener,
        [&](IEntityComponent&, const TaskUIReloadEventArgs& args) { reloads += args.reloadAll ? 1 : 0; });
    // The first upgrade disables the hut's task and brings in the hall's. The second disables the
    // well's and leads to the same hall, which must not be added again.
    LaunchUpgrade("HutToHall", "Hut", "Hall");
    LaunchUpgrade("WellToHall", "Well", "Hall");
    EXPECT_EQ(Offers(early), "(build_hut) (build_well) build_hut ") << "the hall is offered once";
    // Each upgrade asks for one reload, even the second, which adds no task.
    EXPECT_EQ(reloads, 2);

    // A builder that arrives after the upgrades must catch up with them and offer the same list.
    IBuilder& later = Worker({0, 0, 4}, tasks);
    EXPECT_EQ(Offers(later), "(build_hut) (build_well) build_hut ");
    // The upgrades belong to the player's faction, so a rival's builder with the same tasks keeps
    // its original offer.
    IBuilder& rivals = Worker({0, 0, 8}, tasks, Rival);
    EXPECT_EQ(Offers(rivals), "build_hut build_well ");
}

} // namespace
} // namespace Testing
