/*
 * Exercises the components that offer tasks to a player: unit creators, upgrade launchers and
 * plain task launchers. A test writes small YAML assets, spawns a building that carries the
 * component, and launches tasks by index, button click or action id. A launch is refused with a
 * result or enters the queue of the building's PendingTasksHandler, where the reload time passes
 * before the cost is taken and the unit, upgrade or callback follows; one plain launcher skips the
 * queue. The outcome is read from gold, the faction's units, the queue and the buttons on offer,
 * all of which belong to the running match.
 */
#include "warloom/MatchTest.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/IUnitCreator.h"
#include "warloom/construction/contracts/IUpgradeLauncher.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/construction/production/EntityComponentTaskLauncher.h"
#include "warloom/construction/production/PendingTaskEntityComponentTracker.h"
#include "warloom/construction/upgrades/Upgrade.h"
#include "warloom/entities/contracts/IPendingTasksHandler.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"

namespace Testing {
namespace {

using enum ErrorMessage;

class ProductionTest : public MatchTest {
protected:
    void SetUp() override {
        // One button takes one second, so a Wait(1.2) in the tests lets one queued task finish
        // with a little to spare.
        for (const char* code : {"a", "b", "c"}) {
            Write(Format("data/{0}.yaml", code),
                  Format("{{class: EntityComponentTaskUIAsset, data: {{code: {0}, reloadTime: 1}}}}", code));
        }
        // Soldier and Archer lead to each other, and Dummy leads to Soldier. Two upgrades
        // therefore end in Soldier, which lets a test reach the same unit by two routes.
        WriteUpgrade("DummyToSoldier", "Dummy", "Soldier");
        WriteUpgrade("SoldierToArcher", "Soldier", "Archer");
        WriteUpgrade("ArcherToSoldier", "Archer", "Soldier");
    }
    void WriteUpgrade(const char* name, const char* from, const char* to) {
        Write(Format("templates/{0}.yaml", name),
              Format("components: {{EntityUpgrade: {{sourceEntity: test/{0}, upgrades: [{{upgradeTarget: "
                     "test/{1}}}]}}}}",
                     from, to));
    }
    // Applies the upgrade straight from its template, with no laboratory, queue, price or wait, so
    // a test can upgrade either faction at a chosen moment.
    void LaunchUpgrade(const char* name, int faction) {
        Engine::Content::Current().Template(name).GetComponent<Upgrade>()->LaunchLocal(Match(), 0, faction);
    }

    /// A task of one second.
    static std::string Task(std::string_view button, std::string_view original, std::string_view more = "") {
        // The extra fields come last, so an empty text leaves a comma before the closing brace.
        // YAML allows that in a flow mapping, and Barracks relies on it too.
        return Format("{{taskUI: {0}, templateObject: {1}, {2}}}", button, original, more);
    }
    static constexpr std::string_view TenGold = "requiredResources: [{type: test/Gold, value: {amount: 10}}]";

    /// Each stands at a place of its own.
    Ref<Building> Workshop(std::string_view components, int faction = Player) {
        // The counter is raised before use: the first workshop stands at x = 8, the second at x =
        // 16. The handler is part of the text here, so a test for a building without one has to
        // spawn it directly.
        return SpawnBuilding("Building", faction, {8.0F * static_cast<float>(++buildings), 0, 20},
                             Format("PendingTasksHandler: {{}}, {0}", components));
    }
    // The Ref from Workshop ends with this statement and only a plain reference is handed out, so
    // the tests rely on the spawned building being kept alive elsewhere.
    IUnitCreator& Barracks(std::string_view tasks, std::string_view more = "", int faction = Player) {
        return Part<IUnitCreator>(*Workshop(
            Format("UnitCreator: {{code: make, spawnTransform: '@./Model', creationTasks: [{0}], {1}}}",
                   tasks, more),
            faction));
    }

    // Sets the amount and does not add to it: GiveGold(9) after GiveGold(10) leaves 9.
    void GiveGold(int amount) {
        auto& resources = Service<IResourceManager>();
        resources.SetResource(Player, ResourceInput{resources.TryGetResourceTypeWithKey("gold"), {amount}});
    }
    IFactionManager& Faction(int id = Player) { return *Match().GetFactionSlot(id)->FactionMgr(); }
    // The queue is reached through the entity, so two components on one building would share it.
    static IPendingTasksHandler& QueueOf(const IEntityComponent& component) {
        return *component.GetEntity()->GetPendingTasksHandler();
    }

    // The component fills both spans, and the one returned is only a view of memory that this
    // function does not own. Copy an entry before doing something that may change the buttons.
    static std::span<const EntityComponentTaskUIAttributes> Buttons(IEntityComponent& component) {
        std::span<const EntityComponentTaskUIAttributes> buttons;
        std::span<const std::string> hidden;
        component.OnTaskUIRequest(buttons, hidden);
        return buttons;
    }
    /// The codes of its buttons, a locked one in brackets.
    static std::string Offers(IEntityComponent& component) {
        // An open button a followed by a locked b gives "a(b)"; no buttons give an empty string.
        // The hidden codes that Buttons receives are not shown.
        std::string codes;
        for (const EntityComponentTaskUIAttributes& button : Buttons(component)) {
            codes += button.locked ? Format("({0})", button.data.code) : button.data.code;
        }
        return codes;
    }

    int buildings = 0;
};

// The price is 10. With 10 in hand the click takes nothing; with 9 the task waits past its second
// and its button is locked; with 12 it completes and leaves 2.
TEST_F(ProductionTest, ATaskIsPaidForWhenItCompletesAndWaitsUntilItCanBe) {
    IUnitCreator& barracks = Barracks(Task("a", "test/Soldier") + "," + Task("b", "test/Dummy", TenGold));
    std::vector<PendingTaskState> states;
    // Only changes are recorded, so a state reported repeatedly while the task waits for gold
    // appears once in the list.
    barracks.PendingTaskAction.Subscribe(&listener, [&](auto&, const PendingTaskEventArgs& args) {
        if (states.empty() || states.back() != args.state) {
            states.push_back(args.state);
        }
    });
    GiveGold(10);
    // The entry is copied first, so the argument stays valid even if the click rebuilds the list
    // that the span views.
    EXPECT_TRUE(barracks.OnTaskUIClick(EntityComponentTaskUIAttributes(Buttons(barracks)[1])));
    EXPECT_EQ(Gold(Player), 10);

    GiveGold(9);
    Wait(2);
    EXPECT_TRUE(Faction().Units().empty());
    EXPECT_EQ(Offers(barracks), "a(b)");
    GiveGold(12);
    // The reload time has already run out. Two steps are enough, which would not hold if the task
    // started its second afresh.
    Step(2);

    EXPECT_EQ(Gold(Player), 2);
    ASSERT_EQ(Faction().Units().size(), 1);
    EXPECT_EQ(Faction().Units()[0]->Code(), "dummy");
    EXPECT_EQ(Faction().Units()[0]->CreatorEntityComponent(), &barracks);
    EXPECT_EQ(states, (std::vector{PendingTaskState::added, PendingTaskState::preCompleted,
                                   PendingTaskState::completed}));
    EXPECT_EQ(barracks.Tasks()[1]->LaunchTimes(), 1);
    EXPECT_EQ(barracks.Tasks()[1]->PendingAmount(), 0);
}

TEST_F(ProductionTest, EachRefusalHasItsResultAndQueuesNothing) {
    Write("data/Capped.yaml",
          "{class: FactionTypeInfo, limits: [{definer: {codes: [soldier]}, maxAmount: 0}]}");
    // A limit of 0 refuses even the first soldier. The restart has to come before the gold and the
    // barracks, since both belong to the match.
    StartMatch("GameManager: {factionSlots: [{data: {type: Capped, isLocalPlayer: true}}]}");
    GiveGold(0);
    // In YAML ~ is null, so there are cases with a missing button, a missing template and a
    // missing task. A launch limit of 0 is full from the start, yet that case expects invalid: an
    // unusable template outranks a full limit.
    const std::pair<std::string, ErrorMessage> cases[] = {
        {Task("a", "test/Dummy", TenGold), taskMissingResourceRequirements},
        {Task("a", "test/Dummy", "factionEntityRequirements: [{codes: {codes: [tower]}, amount: 1}]"),
         taskMissingFactionEntityRequirements},
        {Task("a", "test/Soldier"), factionLimitReached},
        {Task("a", "test/Tower"), invalid},
        {Task("~", "test/Dummy"), inactive},
        {Task("a", "~"), invalid},
        {Task("a", "test/Tower", "limit: launchTimes, maxAmount: 0"), invalid},
        {"~", invalid},
    };
    for (const auto& [task, answer] : cases) {
        IUnitCreator& barracks = Barracks(task);
        EXPECT_EQ(barracks.LaunchTaskAction(0, true), answer) << task;
        EXPECT_EQ(QueueOf(barracks).QueueCount(), 0) << task;
    }

    // Two reasons for refusal meet here, a template without an upgrade and a lock, and the missing
    // upgrade has to win.
    const auto lab =
        Workshop(Format("UpgradeLauncher: {{upgradeTasks: [{0}]}}", Task("a", "test/Dummy", "locked: true")));
    EXPECT_EQ(Part<IUpgradeLauncher>(*lab).LaunchTaskAction(0, true), invalid) << "no upgrade, though locked";

    IUnitCreator& barracks = Barracks(Task("a", "test/Dummy"));
    // The task's index travels as the float target.x. With one task, 1 is just past the end.
    // Infinity and NaN have no integer value and converting them is undefined in C++, so the range
    // has to be tested on the float.
    for (const float id : {1.0F, -1.0F, Engine::Infinity, NAN}) {
        for (const std::uint8_t action : {0, 1}) {
            EXPECT_EQ(barracks.LaunchActionLocal(action, {.target = Vector3(id, 0, 0)}), invalid) << id;
        }
    }
    // An unknown action is told apart from a known one with a bad index.
    EXPECT_EQ(barracks.LaunchActionLocal(2, {}), undefined);
}

TEST_F(ProductionTest, ABrokenComponentHasNoTasksAndDoesNoHarm) {
    const std::pair<const char*, const char*> cases[] = {
        {"UnitCreator: {spawnTransform: '@.', creationTasks: [{taskUI: a, templateObject: test/Dummy}]}",
         "'IPendingTasksHandler' interface"},
        {"PendingTasksHandler: {}, UnitCreator: {}", "Field 'Spawn Transform' must be assigned!"},
        {"PendingTasksHandler: {}, EntityComponentPendingTaskLauncher: {tasks: [{taskUI: a}, ~]}",
         "elements in the 'Tasks' are invalid!"},
        {"PendingTasksHandler: {}, UpgradeLauncher: {entityComponentTargetUpgradeTasks: [{taskUI: a}]}",
         "'Upgrade Target Upgrade Tasks' array"},
    };
    for (const auto& [components, error] : cases) {
        // Workshop is avoided because it would add the handler that the first case leaves out.
        const auto building = SpawnBuilding("Building", Player, {}, components);
        auto& broken = Part<IPendingTaskEntityComponent>(*building);
        EXPECT_EQ(Logged(error), 1) << error;
        EXPECT_EQ(Offers(broken), "");
        EXPECT_FALSE(broken.OnTaskUIClick({.data = {.code = "a"}}));
        // No assertion follows. A change of faction and a death simply have to run through on a
        // component whose setup failed.
        building->SetFaction(nullptr, Rival);
        building->Health()->Destroy(false, nullptr);
    }
}

// The maximum is 2. The cancelled launch does not count, the first unit and the one on order fill
// the limit, and the next launch is refused. A death then frees a place under activeInstances but
// not under launchTimes.
TEST_F(ProductionTest, ATasksOwnLimitCountsLaunchesOrUnitsAliveAndOnOrder) {
    struct Case {
        const char* limit;
        ErrorMessage whenFull, afterDeaths;
    };
    for (const Case& c :
         {Case{"launchTimes", unitCreatorMaxLaunchTimesReached, unitCreatorMaxLaunchTimesReached},
          Case{"activeInstances", unitCreatorMaxActiveInstancesReached, none}}) {
        // A new match clears the units and gold of the previous case, so the expected size of 2
        // holds for both.
        StartMatch();
        IUnitCreator& barracks =
            Barracks(Task("a", "test/Dummy", Format("limit: {0}, maxAmount: 2", c.limit)));
        barracks.LaunchTaskAction(0, true);
        QueueOf(barracks).CancelAll();
        barracks.LaunchTaskAction(0, true);
        Wait(1.2);
        EXPECT_EQ(barracks.LaunchTaskAction(0, true), none);
        EXPECT_EQ(barracks.LaunchTaskAction(0, true), c.whenFull);
        // The last unit completes while the limit is already full, so its own order must not count
        // against it at that moment.
        Wait(1.2);

        ASSERT_EQ(Faction().Units().size(), 2) << "the limit must not hold back the last unit";
        Faction().Units()[0]->Health()->Destroy2();
        EXPECT_EQ(barracks.LaunchTaskAction(0, true), c.afterDeaths);
    }
}

TEST_F(ProductionTest, ASquadIsMadeTogether) {
    Barracks(Task("a", "test/Dummy", "squadData: {enabled: true}")).LaunchTaskAction(0, true);
    Wait(1.2);
    const std::vector<Ref<IUnit>> units = Faction().Units();
    ASSERT_EQ(units.size(), 3);
    // The null test is needed because units without a squad would compare equal. The task sets no
    // size, so the three units follow from settings outside this test.
    EXPECT_TRUE(units[0]->Squad() && units[0]->Squad() == units[2]->Squad());
}

TEST_F(ProductionTest, AnUpgradeSwapsTheUnitOnOfferNowAndInLaterProducers) {
    const auto makeBarracks = [&]() -> IUnitCreator& {
        return Barracks(Task("a", "test/Dummy"),
                        Format("upgradeTargetCreationTasks: [{0}, {1}]", Task("c", "test/Archer"),
                               Task("b", "test/Soldier", "limit: activeInstances, maxAmount: 2")));
    };
    IUnitCreator& barracks = makeBarracks();
    barracks.LaunchTaskAction(0, true);
    // The rival's upgrade must leave the player's producer alone, so soldier is not on offer yet
    // and has no index.
    LaunchUpgrade("DummyToSoldier", Rival);
    EXPECT_EQ(Offers(barracks), "a");
    EXPECT_EQ(barracks.FindTaskIndex("soldier"), -1);

    LaunchUpgrade("DummyToSoldier", Player);
    // This second route to Soldier offers task b again. The last assertion of the test depends on
    // it.
    LaunchUpgrade("ArcherToSoldier", Player);
    EXPECT_EQ(Offers(barracks), "b");
    // A producer built after the upgrade has to arrive at the same offer without having seen the
    // launch.
    EXPECT_EQ(Offers(makeBarracks()), "b");
    EXPECT_EQ(QueueOf(barracks).QueueCount(), 0);
    // The replaced task keeps index 0 and is only disabled, so the indices of the other tasks do
    // not shift. Its queued order is gone as well.
    EXPECT_EQ(barracks.LaunchTaskAction(0, true), disabled);

    barracks.LaunchTaskAction(barracks.FindTaskIndex("soldier"), true);
    Wait(1.2);
    // Index 2 is b, after a and c, as the upgrade tasks are numbered on from the creation tasks.
    // One soldier lives and the limit is 2; counted twice, it would fill the limit and the launch
    // would be refused.
    EXPECT_EQ(barracks.LaunchTaskAction(2, true), none) << "a task offered twice must count its unit once";
}

TEST_F(ProductionTest, ResearchLocksItselfAndOpensItsSuccessor) {
    const std::string launcher =
        Format("UpgradeLauncher: {{code: lab, upgradeTasks: [{0}], entityTargetUpgradeTasks: [{1}]}}",
               Task("a", "DummyToSoldier"), Task("b", "SoldierToArcher"));
    auto& lab = Part<IUpgradeLauncher>(*Workshop(launcher));
    SpawnUnit("Dummy", Player, {});
    lab.LaunchTaskAction(0, true);
    // The research is locked as soon as it is queued, not only once it is done. Cancelling has to
    // lift the lock, or it could not be researched again.
    EXPECT_EQ(lab.LaunchTaskAction(0, true), locked);
    QueueOf(lab).CancelAll();
    EXPECT_EQ(lab.LaunchTaskAction(0, true), none);
    Wait(1.2);

    EXPECT_EQ(Faction().Units().at(0)->Code(), "soldier");
    // The finished research disappears and b opens, because its source is the Soldier that a
    // produced. A laboratory built later must show the same state.
    EXPECT_EQ(Offers(lab), "b");
    EXPECT_EQ(Offers(Part<IUpgradeLauncher>(*Workshop(launcher))), "b");
}

TEST_F(ProductionTest, ComponentResearchOpensItsSuccessorToo) {
    Write("templates/Tools1.yaml", "components: {EntityComponentTaskLauncher: {code: tools1}}");
    Write("templates/Tools2.yaml", "components: {EntityComponentTaskLauncher: {code: tools2}}");
    // Retool0 turns the tools0 of Smith0 into Tools1, whose code is tools1. Retool1 starts from
    // tools1, and this shared code links the two researches, although Retool1 names Smith1 as its
    // entity.
    for (const int level : {0, 1}) {
        Write(Format("templates/Smith{0}.yaml", level),
              Format("{{base: test/Dummy, components: {{EntityComponentTaskLauncher: {{code: tools{0}}}}}}}",
                     level));
        Write(Format("templates/Retool{0}.yaml", level),
              Format("components: {{EntityComponentUpgrade: {{sourceEntity: Smith{0}, upgrades: "
                     "[{{sourceComponentCode: tools{0}, upgradeTarget: Tools{1}}}]}}}}",
                     level, level + 1));
    }
    const std::string launcher = Format(
        "UpgradeLauncher: {{code: lab, upgradeTasks: [{0}], entityComponentTargetUpgradeTasks: [{1}]}}",
        Task("a", "Retool0"), Task("b", "Retool1"));
    auto& lab = Part<IUpgradeLauncher>(*Workshop(launcher));
    lab.LaunchTaskAction(0, true);
    Wait(1.2);

    EXPECT_EQ(Offers(lab), "b");
    EXPECT_EQ(Offers(Part<IUpgradeLauncher>(*Workshop(launcher))), "b");
}

TEST_F(ProductionTest, ACapturedProducerDropsItsQueueAndChangesTrackers) {
    IUnitCreator& barracks = Barracks(Task("a", "test/Dummy"));
    // The trackers are created after the barracks, so they have to find components that already
    // exist as well as follow later changes.
    const PendingTaskEntityComponentTracker<IUnitCreator> ours(Match(), Faction(Player));
    const PendingTaskEntityComponentTracker<IUnitCreator> theirs(Match(), Faction(Rival));
    // An upgrade launcher is no unit creator, so the tracker's count stays at 1.
    Workshop("UpgradeLauncher: {}");
    EXPECT_EQ(ours.Components().size(), 1);
    barracks.LaunchTaskAction(0, true);

    barracks.GetEntity()->SetFaction(nullptr, Rival);

    // The order was dropped with the change of owner, so it is not counted as a launch.
    EXPECT_EQ(barracks.Tasks()[0]->LaunchTimes(), 0);
    EXPECT_TRUE(ours.Components().empty());
    EXPECT_EQ(theirs.Components().size(), 1);
    EXPECT_EQ(Offers(barracks), "");
}

TEST_F(ProductionTest, PlainTasksRunTheirCallbacksAtOnceOrAfterTheWait) {
    // Doubled braces become single ones here. Format does not scan inserted text again, so the
    // result can go into the next Format as it is.
    const std::string tasks = Format("tasks: [{{taskUI: a, {0}, onComplete: [{{to: '@./Model', call: "
                                     "SceneObject.SetActive, with: false}}]}}]",
                                     TenGold);
    const auto instant = Workshop(Format("EntityComponentTaskLauncher: {{{0}}}", tasks));
    const auto slow = Workshop(Format("EntityComponentPendingTaskLauncher: {{{0}}}", tasks));
    GiveGold(20);
    EXPECT_TRUE(Buttons(Part<EntityComponentTaskLauncher>(*instant))[0].launchOnce);

    EXPECT_TRUE(Part<TaskOwnerBase>(*instant).OnTaskUIClick({.data = {.code = "a"}}));
    EXPECT_TRUE(Part<TaskOwnerBase>(*slow).OnTaskUIClick({.data = {.code = "a"}}));
    // Both tasks switch off their own building's model. Only the instant one has done so and paid,
    // hence 10 of 20 gold left; the other pays its 10 when its second is over.
    EXPECT_TRUE(!instant->Model()->IsActive() && slow->Model()->IsActive());
    EXPECT_EQ(Gold(Player), 10);
    Wait(1.2);
    EXPECT_FALSE(slow->Model()->IsActive());
    EXPECT_EQ(Gold(Player), 0);
}

} // namespace
} // namespace Testing
