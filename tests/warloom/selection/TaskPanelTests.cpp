/*
 * Checks the chain from selected entities to the task panel and on to what its buttons set off:
 * queued tasks, an awaiting attack, tooltips and requirement elements. The fixture writes the
 * interface templates and starts a match with a panel of three buttons and a queue of two slots. A
 * test then writes its task files, spawns entities that refer to them, selects these and reads the
 * grids back as lists of codes. The files have to exist before the entities that name them are
 * spawned.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "warloom/PlayerTest.h"
#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/EntityComponentAwaitingTask.h"
#include "warloom/entities/contracts/IPendingTasksHandler.h"
#include "warloom/entities/contracts/ITaskManager.h"
#include "warloom/selection/contracts/EntityComponentPendingTaskUIAttributes.h"
#include "warloom/selection/contracts/IRequirementDisplayUIHandler.h"
#include "warloom/selection/contracts/ITaskUI.h"

namespace Testing {
namespace {

using Codes = std::vector<std::string>;

// Builds the interface out of small templates, so that what a test reads back depends on nothing
// but the fields shown here.
class TaskPanelTest : public PlayerTest {
protected:
    void SetUp() override {
        Bind({Key::T});
        // The templates come before StartMatch, because its configuration refers to them by name.
        Write("templates/Command.yaml",
              R"({rect: center, image: {}, onClick: [], children: {Key: {rect: fill, text: ""}},
            components: {EntityComponentTaskUI: {image: "@", controlLabel: "@Key"}}})");
        Write("templates/Slot.yaml", R"({rect: center, image: {}, onClick: [],
            children: {Bar: {rect: {anchor: center, size: [100, 10]}, image: {}}},
            components: {EntityComponentPendingTaskUI: {image: "@", progressBar: {fullBar: "@Bar"}}}})");
        Write("templates/Need.yaml", R"({rect: center, image: {}, children: {Amount: {rect: fill, text: ""}},
            components: {RequirementUIElement: {image: "@", amountText: "@Amount"}}})");
        StartMatch(R"(
            TaskPanelUIHandler: {taskUITemplate: Command, categories: [{parent: "@/Ui/Commands", preCreatedAmount: 3}]},
            PendingTaskPanelUIHandler: {taskUITemplate: Slot, panel: "@/Ui/Queue", preCreatedAmount: 2},
            RequirementDisplayUIHandler: {template: Need},
            TooltipUIHandler: {message: {messageDisplayText: "@/Ui/Tooltip"}})",
                   R"(
            Ui: {rect: fill, canvas: {}, children: {
                Commands: {rect: {anchor: bottomLeft, size: [600, 100]}, grid: {}},
                Queue: {rect: {anchor: bottomRight, size: [600, 100]}, grid: {}},
                Tooltip: {rect: top, text: ""}}})");
        Match().SetPeaceTime(0);
    }

    // The fields go into the file as they are, after the code. Left empty, they leave a trailing
    // comma, which a YAML flow mapping accepts.
    void WriteTask(std::string_view code, std::string_view fields = {}) const {
        Write(Format("data/tasks/{0}.yaml", code),
              Format("{{class: EntityComponentTaskUIAsset, data: {{code: {0}, {1}}}}}", code, fields));
    }
    /// A building with a task of each code, which makes a dummy for 10 gold.
    Ref<IEntity> Barracks(const Codes& codes) {
        // The order of the codes becomes the order of the buttons. With no codes, the building
        // still has a queue, but nothing to put in it.
        Codes tasks;
        for (const std::string& code : codes) {
            tasks.push_back(Format(
                "{{taskUI: tasks/{0}, templateObject: test/Dummy, missingRequirementData: {{color: red}}, "
                "requiredResources: [{{type: test/Gold, value: {{amount: 10}}}}]}}",
                code));
        }
        return SpawnBuilding(
            "Building", Player, {nextX += 5, 0, 10},
            Format(
                R"(PendingTasksHandler: {{}}, UnitCreator: {{code: train, spawnTransform: "@", creationTasks: [{0}]}})",
                Engine::Join(tasks, ", ")));
    }
    Ref<IEntity> Soldier() {
        // Refers to tasks/attack, so a test writes that task before it calls this. The target
        // search is off, which leaves the attack to the button.
        return SpawnUnit("Soldier", Player, {nextX += 2, 0, -8},
                         "UnitAttack: {setTargetTaskUI: tasks/attack, targetFinderData: {enabled: false}}");
    }
    void GiveGold(int amount) {
        Service<IResourceManager>().UpdateResource(
            Player, {&Engine::Content::Current().Load<ResourceTypeInfo>("test/Gold"), {amount}}, true);
    }

    /// The code on each button of a grid; empty for one that is free.
    template <class Attributes = EntityComponentTaskUIAttributes>
    Codes Shown(std::string_view grid = "Ui/Commands") {
        Codes codes;
        for (const auto* task : Find(grid).GetComponentsInChildren<ITaskUI<Attributes>>()) {
            // A free button still counts as an entry, so a list also tells which slot a task is in
            // and how many slots exist.
            codes.push_back(task->IsEnabled() ? task->Attributes().data.code : "");
        }
        return codes;
    }
    Codes Queued() { return Shown<EntityComponentPendingTaskUIAttributes>("Ui/Queue"); }
    Vector2 ButtonAt(int index, std::string_view grid = "Ui/Commands") {
        // Lets a frame pass first, so the position is read after the grid has taken in whatever
        // the test just changed.
        Step();
        return Find(grid).Child(index).GetComponent<Engine::RectTransform>()->ScreenBounds().Center();
    }
    // The bar is the only child of the slot template, hence index 0.
    Engine::RectTransform& BarOf(int slot) {
        return Engine::RectTransform::Of(Find("Ui/Queue").Child(slot).Child(0));
    }

    float nextX = -6;
};

TEST_F(TaskPanelTest, TheDisplayTypeDecidesForWhichSelectionsAButtonShows) {
    WriteTask("alone");
    // The first task names no display type and so shows the default, which is for a single
    // selected entity.
    WriteTask("alike", "displayType: homoMultipleSelection");
    WriteTask("always", "displayType: heteroMultipleSelection");
    WriteTask("never", "enabled: false");
    const Codes all{"alone", "alike", "always", "never"};

    Selection().Add(Barracks(all), SelectionType::single);
    EXPECT_EQ(Shown(), (Codes{"alone", "alike", "always"}));
    Selection().Add(Barracks(all), SelectionType::multiple);
    // The button that drops out leaves its slot empty. The others don't move up.
    EXPECT_EQ(Shown(), (Codes{"", "alike", "always"}));
    Selection().Add(SpawnUnit("Dummy", Player, {}), SelectionType::multiple);
    // A dummy beside the two buildings makes the selection mixed, and one display type remains.
    EXPECT_EQ(Shown(), (Codes{"", "", "always"}));
    Selection().RemoveAll();
    EXPECT_EQ(Shown(), (Codes{"", "", ""}));
}

TEST_F(TaskPanelTest, AForcedSlotIsTakenOverAndAPlaceThatDoesNotExistIsLogged) {
    WriteTask("ousted");
    // The building offers this task second, when slot 0 is already taken.
    WriteTask("forced", "forceSlot: true, slotIndex: 0");
    WriteTask("beyond", "forceSlot: true, slotIndex: 3");
    WriteTask("astray", "panelCategory: 1");
    Selection().Add(Barracks({"ousted", "forced", "beyond", "astray"}), SelectionType::single);
    // The task that was pushed out doesn't move to one of the two free slots.
    EXPECT_EQ(Shown(), (Codes{"forced", "", ""}));
    // The panel has slots 0 to 2 and a single category, 0. The other two tasks each ask for a
    // place just past the end.
    EXPECT_EQ(Logged("Requested task slot of index 3 in task panel category 0"), 1);
    EXPECT_EQ(Logged("Invalid category ID: 1"), 1);
}

TEST_F(TaskPanelTest, AClickReachesEveryOfferingComponentThoughItRebuildsThePanel) {
    WriteTask("train", "displayType: homoMultipleSelection, reloadTime: 10, controlType: keys/T");
    const Entities barracks{Barracks({"train"}), Barracks({"train"}), Barracks({"train"})};
    // Enough for exactly two rounds: three buildings, twice, at 10 gold each.
    GiveGold(60);
    Selection().Add(barracks);
    EXPECT_EQ(Find<Engine::Text>("Ui/Commands/Command/Key").GetText(), "T");
    // One order goes through the button and one through its key. The first building to accept
    // changes the panel, and the others must still get theirs.
    Tap(ButtonAt(0));
    Press({Key::T});
    for (const IEntity* building : barracks) {
        // With a reload time of 10, the first task is still running, so both are in the queue.
        EXPECT_EQ(building->GetPendingTasksHandler()->QueueCount(), 2);
    }
}

TEST_F(TaskPanelTest, ALockedButtonSaysWhatIsMissingAndWakesWithTheResources) {
    WriteTask("train", "description: Trains., reloadTime: 10, controlType: keys/T");
    Selection().Add(Barracks({"train"}), SelectionType::single);
    const auto& tooltip = Find<Engine::Text>("Ui/Tooltip");
    const auto& icon = Find<Engine::Image>("Ui/Commands/Command");
    Click(ButtonAt(0));
    Press({Key::T});
    // Without gold, neither the click nor the key may queue anything.
    EXPECT_EQ(Queued(), (Codes{"", ""}));
    // This red comes from the task's missingRequirementData, and the one in the tooltip marks the
    // cost that can't be met.
    EXPECT_EQ(icon.GetColor(), Color::Red);
    EXPECT_TRUE(tooltip.GetText().ends_with("<b>Gold</b>: <color=red>10</color>\n")) << tooltip.GetText();

    // The mouse hasn't moved since the click. Icon and open tooltip must both react to the gold
    // itself.
    GiveGold(10);
    EXPECT_EQ(icon.GetColor(), Color::White);
    EXPECT_TRUE(tooltip.GetText().ends_with("<color=green>10</color>\n")) << tooltip.GetText();
    EXPECT_TRUE(tooltip.Object().IsActive());
    Click(ButtonAt(0));
    EXPECT_EQ(Queued(), (Codes{"train", ""}));
    // The click that gives the order also closes the tooltip, though the mouse still rests on the
    // button.
    EXPECT_FALSE(tooltip.Object().IsActive());
}

// A finger hovers over nothing, so it sees what a button does and costs while it holds the button.
TEST_F(TaskPanelTest, AFingerSeesTheTooltipWhileItHoldsTheButtonAndItsTapStillOrders) {
    WriteTask("train", "description: Trains., reloadTime: 10");
    GiveGold(10);
    Selection().Add(Barracks({"train"}), SelectionType::single);
    const auto& tooltip = Find<Engine::Text>("Ui/Tooltip");
    Engine::InputFeed::TouchDown(0, ButtonAt(0));
    // The finger stays down, so the tooltip has to open on the hold and not on the release.
    Wait(0.5);
    EXPECT_TRUE(tooltip.Object().IsActive());
    EXPECT_TRUE(tooltip.GetText().ends_with("<color=green>10</color>\n")) << tooltip.GetText();
    // The release does two things: it closes the tooltip and still counts as a click that queues
    // the task.
    Engine::InputFeed::TouchUp(0, ButtonAt(0));
    Step();
    EXPECT_FALSE(tooltip.Object().IsActive());
    EXPECT_EQ(Queued(), (Codes{"train", ""}));
}

TEST_F(TaskPanelTest, TheQueueShowsProgressGrowsAndCancelsByClick) {
    WriteTask("slow", "reloadTime: 10");
    WriteTask("quick", "reloadTime: 5");
    // Pays for all three orders at 10 gold each.
    GiveGold(30);
    const auto barracks = Barracks({"slow", "quick"});
    Selection().Add(barracks, SelectionType::single);
    for (const int button : {0, 1, 1}) {
        Tap(ButtonAt(button));
    }
    // Two slots were created in advance, so the third entry needs a new one.
    EXPECT_EQ(Queued(), (Codes{"slow", "quick", "quick"}));

    ASSERT_TRUE(StepUntil([&] { return barracks->GetPendingTasksHandler()->QueueTimerValue() <= 4; }, 7));
    // With 4 of 10 seconds left, 60 percent is done, which is 60 of the bar's 100 units.
    EXPECT_NEAR(BarOf(0).Width(), 60, 0.5F);
    // The bar grows from its left edge: at a width of 60 its centre sits (100 - 60) / 2 = 20 units
    // left of the middle.
    EXPECT_NEAR(BarOf(0).Object().LocalPosition().x, -20, 0.5F);
    // An entry that is still waiting shows no progress.
    EXPECT_EQ(BarOf(1).Width(), 0);

    Tap(ButtonAt(0, "Ui/Queue"));
    EXPECT_EQ(Queued(), (Codes{"quick", "quick", ""}));
    // Cancelling the running task brings the next one to the front, and its progress starts from
    // nothing.
    EXPECT_LT(BarOf(0).Width(), 2);
    Selection().Add(SpawnUnit("Dummy", Player, {}), SelectionType::multiple);
    // The queue is hidden for a mixed selection, but the slot that was added remains for later
    // use.
    EXPECT_EQ(Queued(), (Codes{"", "", ""}));
}

TEST_F(TaskPanelTest, AnEntryWithoutADurationShowsAFullBar) {
    IPendingTasksHandler* idleQueue = Barracks({})->GetPendingTasksHandler();
    // Hands the slot entry 0 of a queue that holds no task, so there is no duration to measure
    // progress against. The bar must then keep its full width of 100.
    Find<ITaskUI<EntityComponentPendingTaskUIAttributes>>("Ui/Queue/Slot")
        .Reload({.pendingData = {0, idleQueue}});
    Step();
    EXPECT_EQ(BarOf(0).Width(), 100);
}

TEST_F(TaskPanelTest, AnAwaitingTaskTakesTheNextTapUnlessItsEntitiesAreGone) {
    WriteTask("attack", "displayType: homoMultipleSelection");
    const Ref<IEntity> enemy = SpawnUnit("Dummy", Rival, {-4, 0, -2});
    const EntityComponentAwaitingTask& awaiting = Service<ITaskManager>().AwaitingTask();
    // The round without a survivor comes first, because it must leave the enemy unharmed: the
    // second round recognises the attack by health below 100.
    for (const bool survives : {false, true}) {
        const auto soldier = Soldier();
        Selection().Add(soldier, SelectionType::single);
        Tap(ButtonAt(0));
        ASSERT_TRUE(awaiting.IsEnabled());
        // The panel forgets its trackers, and the tap itself has nobody to order.
        Selection().RemoveAll();
        if (!survives) {
            soldier->Health()->Destroy2();
        }
        Wait(1);
        Tap(OnScreen(enemy));
        // The tap uses up the awaiting task even when nobody is left to carry it out.
        EXPECT_FALSE(awaiting.IsEnabled());
        // The tap went to the task, so it didn't select the enemy as well.
        EXPECT_EQ(Selection().Count(), 0);
        // StepUntil reports whether the enemy was hurt in time, which must match whether the
        // soldier lived.
        EXPECT_EQ(StepUntil([&] { return HealthOf(enemy) < 100; }, 4), survives);
    }
}

TEST_F(TaskPanelTest, ThePanelIsEmptyAndTheQueueDeafWhileThePlayerPlacesABuilding) {
    WriteTask("train", "reloadTime: 10");
    GiveGold(20);
    const auto barracks = Barracks({"train"});
    Selection().Add(barracks, SelectionType::single);
    Tap(ButtonAt(0));

    Bus().RaiseBuildingPlacementStartGlobal(*As<IBuilding>(barracks));
    // A reload request in the middle of a placement must not bring the button back.
    Bus().RaiseEntityComponentTaskUIReloadRequestGlobal(*barracks->EntityComponents().At("train"), {true});
    EXPECT_EQ(Shown(), (Codes{"", "", ""}));
    Tap(ButtonAt(0, "Ui/Queue"));
    // The click on the queue was ignored, so the task is still there. After the reset below, the
    // same click cancels it.
    EXPECT_EQ(Queued(), (Codes{"train", ""}));

    Bus().RaiseBuildingPlacementResetGlobal(*Service<IBuildingPlacement>().LocalFactionHandler());
    EXPECT_EQ(Shown(), (Codes{"train", "", ""}));
    Tap(ButtonAt(0, "Ui/Queue"));
    EXPECT_EQ(Queued(), (Codes{"", ""}));
}

TEST_F(TaskPanelTest, ARequirementIsTintedWhileUnmetAndItsElementIsReused) {
    auto& display = Service<IRequirementDisplayUIHandler>();
    // The third argument says whether the requirement is met. Unmet, the element takes on the red
    // tint.
    IRequirementDisplayUI* element = display.Spawn({{&Find("Ui")}, {}, false, 25});
    EXPECT_EQ(Find<Engine::Image>("Ui/Need").GetColor(), Color::Red);
    EXPECT_EQ(Find<Engine::Text>("Ui/Need/Amount").GetText(), "25");
    display.Despawn(*element);
    // The same element comes back, so its old tint has to be cleared, or a requirement that is met
    // would still look unmet.
    EXPECT_EQ(display.Spawn({{&Find("Ui")}, {}, true, 5}), element);
    EXPECT_EQ(Find<Engine::Image>("Ui/Need").GetColor(), Color::White);
}

} // namespace
} // namespace Testing
