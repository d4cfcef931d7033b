/*
 * Checks the HUD panels that show a single selection, a multiple selection and the stored
 * selection groups. The fixture writes the button templates, then starts a match whose panels find
 * their texts, bars and grids by path. Tests change the selection or an entity's health and read
 * the labels and bar widths, or press a button and read the selection back. Task buttons stay in
 * their grid when they are switched off, so the helpers distinguish a child that exists from one
 * that is enabled.
 */
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "warloom/PlayerTest.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/IUnitSquadManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/hud/panels/MultipleSelectionTaskPanelUIHandler.h"
#include "warloom/hud/panels/SelectionGroupUIHandler.h"
#include "warloom/selection/contracts/ISelectionGroupHandler.h"

namespace Testing {
namespace {

/// A screen with every selection panel of the HUD, and buttons made of an image, a button, a label and a bar.
class PanelTest : public PlayerTest {
protected:
    void SetUp() override {
        Bind({Key::Digit1, Key::Digit2, Key::Z});
        // Both kinds of button share this text: {0} takes the component's name and {1} its fields,
        // and the literal braces are doubled for Format. Label and Bar must remain the first two
        // children, because Entries reads them by index.
        const char* button = R"({{rect: {{anchor: center, size: [80, 80]}}, image: {{}}, onClick: [],
            children: {{Label: {{rect: fill, text: ""}}, Bar: {{rect: {{anchor: bottom, size: [60, 8]}}, image: {{}}}},
                Icon: {{rect: {{anchor: center, size: [40, 40]}}, image: {{}}}}}},
            components: {{{0}: {{image: "@Icon", {1}}}}}}})";
        Write("templates/Entry.yaml", Format(button, "MultipleSelectionTaskUI",
                                             R"(label: "@Label", progressBar: {fullBar: "@Bar"})"));
        Write("templates/GroupButton.yaml",
              Format(button, "SelectionGroupTaskUI", R"(label: "@Label", enableHoldDownInteraction: true)"));
        // The multiple panel starts with two buttons made in advance and changes to counts at four
        // entities. The numbers expected in its tests rest on these two settings.
        StartMatch(R"(
            SelectionGroupHandler: {assignKey: keys/Z, groups: [{key: keys/Digit1, allowedEntityTypes: all}, {key: keys/Digit2, allowedEntityTypes: all}]},
            SingleSelectionPanelUIHandler: {panel: "@/Ui/Single", nameUIText: "@/Ui/Single/Name",
                healthUIText: "@/Ui/Single/Health", workersUIText: "@/Ui/Single/Workers",
                healthBar: {fullBar: "@/Ui/Single/Bar"}},
            MultipleSelectionTaskPanelUIHandler: {taskUITemplate: Entry, panel: "@/Ui/Many", preCreateAmount: 2,
                entityTypeSelectionTaskThreshold: 4},
            SelectionGroupUIHandler: {taskUITemplate: GroupButton, panel: "@/Ui/Groups"})",
                   R"(
            Ui: {rect: fill, canvas: {}, children: {
                Single: {rect: {anchor: bottomLeft, size: [400, 200]}, children: {
                    Name: {rect: top, text: ""}, Health: {rect: center, text: ""}, Workers: {rect: bottom, text: ""},
                    Bar: {rect: {anchor: bottom, size: [300, 10]}, image: {}}}},
                Many: {rect: {anchor: bottom, size: [600, 100]}, grid: {cell: [80, 80]}},
                Groups: {rect: {anchor: top, size: [600, 100]}, grid: {cell: [80, 80]}}}})");
        Match().SetPeaceTime(0);
    }

    // Places units in a row two apart, the first at -8, so that no two are spawned on the same
    // spot.
    Ref<IEntity> Unit(std::string_view name = "Dummy") { return SpawnUnit(name, Player, {nextX += 2, 0, 0}); }
    // Replaces the whole selection. The step at the end gives the panels a frame to catch up
    // before a test reads them.
    void Select(const Entities& entities) {
        Selection().RemoveAll();
        Selection().Add(entities);
        Step();
    }
    // Hidden covers an inactive object as well as a text component that is switched off.
    std::string Text(std::string_view path) {
        return Find(path).IsActive() && Find<Engine::Text>(path).IsEnabled()
                   ? Find<Engine::Text>(path).GetText()
                   : "(hidden)";
    }
    /// For each enabled entry of a grid, its label or, with a bar, its bar's fill.
    template <class Task> std::vector<std::string> Entries(std::string_view grid) {
        std::vector<std::string> shown;
        SceneObject& parent = Find(grid);
        for (int index = 0; index < parent.ChildCount(); ++index) {
            SceneObject& entry = parent.Child(index);
            // Unused buttons remain children of the grid, so they are skipped here to count what
            // the player sees.
            if (!entry.GetComponent<Task>()->IsEnabled()) {
                continue;
            }
            const auto& label = *entry.Child(0).GetComponent<Engine::Text>();
            const auto& bar = *entry.Child(1).GetComponent<Engine::Image>();
            // The template's bar is 60 wide, so a width of 30 reads as 0.5. Group buttons carry a
            // Bar image too, but no progress bar is set up for it, and the type check makes them
            // report their label.
            shown.push_back(bar.IsEnabled() && std::is_same_v<Task, MultipleSelectionTaskUI>
                                ? Format("bar {0}", bar.GetRect().Width() / 60)
                                : (label.IsEnabled() ? label.GetText() : "-"));
        }
        return shown;
    }
    // The step lets the grid lay out its buttons before their bounds are read. The index counts
    // switched-off children as well, unlike the result of Entries.
    Vector2 EntryAt(std::string_view grid, int index) {
        Step();
        return Find(grid).Child(index).GetComponent<Engine::RectTransform>()->ScreenBounds().Center();
    }

    float nextX = -10;
};

TEST_F(PanelTest, TheSinglePanelFollowsSelectionDamageAndDeath) {
    const Ref<IEntity> unit = Unit();
    EXPECT_FALSE(Find("Ui/Single").IsActive());
    Select({unit});
    EXPECT_EQ(Text("Ui/Single/Name"), "Dummy");
    EXPECT_EQ(Text("Ui/Single/Health"), "100/100");
    unit->Health()->Add({-25, {}});
    EXPECT_EQ(Text("Ui/Single/Health"), "75/100");
    // A full bar is 300 wide, and 75 of 100 health gives 225.
    EXPECT_FLOAT_EQ(Find<Engine::RectTransform>("Ui/Single/Bar").Width(), 225);

    // The first unit is hurt after it has left the selection, to show that the panel no longer
    // listens to it.
    const Ref<IEntity> other = Unit();
    Selection().Add(other, SelectionType::single);
    unit->Health()->Add({-25, {}});
    EXPECT_EQ(Text("Ui/Single/Health"), "100/100") << "The panel shows the new selection alone";

    Select({unit, other});
    EXPECT_FALSE(Find("Ui/Single").IsActive());
    Select({unit});
    // The unit dies while it is still selected, so the panel has to close without a call that
    // changes the selection.
    unit->Health()->Destroy(false, nullptr);
    Step();
    EXPECT_FALSE(Find("Ui/Single").IsActive());
}

TEST_F(PanelTest, ABuildingShowsItsWorkerSlotsAsTheyFill) {
    auto& building = Copy<Building>(
        Template("Building", "BuildingWorkerManager: {workerPositions: ['@West', '@East', '@North']}",
                 "West: {position: [-3, 0, 0]}, East: {position: [3, 0, 0]}, North: {position: [0, 0, 3]}"),
        {6, 0, 6});
    // A copied building has to be initialised by hand with its faction before it can be selected
    // and staffed.
    InitBuildingParameters parameters;
    parameters.factionID = Player;
    building.Init(Match(), parameters);
    Select({&building});
    EXPECT_EQ(Text("Ui/Single/Workers"), "0 / 3");
    EXPECT_EQ(Text("Ui/Single/Health"), "100/100");
    const Ref<Warloom::Unit> worker = SpawnUnit("Dummy", Player, {0, 0, 0});
    ASSERT_EQ(building.GetBuildingWorkerMgr()->Move(worker, {false, false, false}), ErrorMessage::none);
    // Gives the worker time to walk from the origin to the building at (6, 0, 6).
    Wait(3);
    EXPECT_EQ(Text("Ui/Single/Workers"), "1 / 3");
    Select({worker});
    EXPECT_EQ(Text("Ui/Single/Workers"), "(hidden)") << "A unit has no worker slots";
}

TEST_F(PanelTest, TheMultiplePanelShowsBarsThenCountsByCode) {
    const Entities dummies{Unit(), Unit()};
    Select(dummies);
    dummies[1]->Health()->Add({-50, {}});
    EXPECT_EQ(Entries<MultipleSelectionTaskUI>("Ui/Many"), (std::vector<std::string>{"bar 1", "bar 0.5"}));

    // Five entities pass the threshold of four, so two dummies and three soldiers become two
    // buttons labelled with their numbers.
    Select({dummies[0], dummies[1], Unit("Soldier"), Unit("Soldier"), Unit("Soldier")});
    EXPECT_EQ(Entries<MultipleSelectionTaskUI>("Ui/Many"), (std::vector<std::string>{"2", "3"}))
        << "From four elements on, one button a code";
    // At three entities the panel still needs one button each, one more than the two made in
    // advance. Grouping then needs only two, and the third stays in the grid, switched off.
    EXPECT_EQ(Find("Ui/Many").ChildCount(), 3) << "One more was made while the selection grew, and kept";

    Select({dummies[0]});
    EXPECT_TRUE(Entries<MultipleSelectionTaskUI>("Ui/Many").empty());
}

TEST_F(PanelTest, ASquadShowsAsOneWithItsCount) {
    const Entities members{Unit(), Unit(), Unit()};
    ASSERT_TRUE(Service<IUnitSquadManager>().JoinToNewSquad(
        {As<IUnit>(members[0]), As<IUnit>(members[1]), As<IUnit>(members[2])}));
    // Adding one member is enough for the panel to describe the whole squad.
    Selection().Add(members[0], SelectionType::single);
    Step();
    EXPECT_EQ(Text("Ui/Single/Name"), "Dummy 3/3");
    members[1]->Health()->Add({-50, {}});
    // The squad's health is summed over its members: 100 + 50 + 100 = 250 of 300.
    EXPECT_EQ(Text("Ui/Single/Health"), "250/300");
    EXPECT_TRUE(Entries<MultipleSelectionTaskUI>("Ui/Many").empty()) << "A whole squad is the single panel's";

    const Ref<IEntity> loner = Unit();
    Selection().Add(loner, SelectionType::multiple);
    Step();
    EXPECT_FALSE(Find("Ui/Single").IsActive());
    // The squad takes one button with a bar of 250 / 300 = 0.8333333, and the single unit has its
    // own full bar.
    EXPECT_EQ(Entries<MultipleSelectionTaskUI>("Ui/Many"),
              (std::vector<std::string>{"bar 0.8333333", "bar 1"}));
    EXPECT_EQ(Text("Ui/Many/Entry/Label"), "3") << "The squad's button counts its members";

    Selection().Add(members[0], SelectionType::single);
    members[2]->Health()->Destroy(false, nullptr);
    Wait(2);
    // The first number follows the living members, while the second keeps the squad's original
    // size.
    EXPECT_EQ(Text("Ui/Single/Name"), "Dummy 2/3");
}

TEST_F(PanelTest, ClickingAnEntitysButtonSelectsItAlone) {
    const Entities dummies{Unit(), Unit(), Unit()};
    Select(dummies);
    dummies[2]->Health()->Destroy(false, nullptr);
    Step();
    EXPECT_EQ(Entries<MultipleSelectionTaskUI>("Ui/Many").size(), 2U) << "The dead get no button";
    // With the third unit dead, index 1 is still the button of the second one.
    Tap(EntryAt("Ui/Many", 1));
    EXPECT_EQ(Selected(), Entities{dummies[1]});
    EXPECT_EQ(Text("Ui/Single/Name"), "Dummy");
}

class GroupPanelTest : public PanelTest {
protected:
    ISelectionGroup& Group(std::size_t index) {
        return *Service<ISelectionGroupHandler>().Groups().at(index);
    }
    std::vector<std::string> Buttons() { return Entries<SelectionGroupTaskUI>("Ui/Groups"); }
};

TEST_F(GroupPanelTest, EmptyGroupsShowNoButtonAndFullOnesTheirSize) {
    EXPECT_TRUE(Buttons().empty());
    const Entities units{Unit(), Unit()};
    Select(units);
    // Group 0 stays empty, so the one button shown belongs to group 1. It is still child 1 of the
    // grid, hence the index in the clicks below.
    Group(1).Update(SelectionGroupAction::assign, false);
    EXPECT_EQ(Buttons(), std::vector<std::string>{"2"});
    // Clearing the selection first makes sure that the click brings the units back.
    Selection().RemoveAll();
    Click(EntryAt("Ui/Groups", 1));
    EXPECT_EQ(Selected(), units);

    Click(EntryAt("Ui/Groups", 1), 1);
    EXPECT_TRUE(Group(1).Entities().empty()) << "A right click clears a full group";
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(GroupPanelTest, HoldingAButtonForASecondAddsTheSelection) {
    // Group 0 is empty and would show no button, so the panel is told to show itself before the
    // button is pressed.
    Find<SelectionGroupUIHandler>("Match").Show();
    const Entities units{Unit(), Unit(), Unit()};
    Select(units);
    const Vector2 button = EntryAt("Ui/Groups", 0);
    // Held for 1.1, just past the second that turns a press into adding the selection.
    Tap(button, 1.1);
    EXPECT_EQ(Group(0).Entities(), units);

    const Ref<IEntity> extra = Unit();
    Select({extra});
    // The touch is fed in by hand so that the button can be hidden in the middle of the hold. The
    // finger stays down for 0.5 + 0.1 + 1 = 1.6, so a hold that survived the hiding would pass the
    // one-second mark and add the extra unit.
    Engine::InputFeed::TouchDown(0, button);
    Wait(0.5);
    Find<SelectionGroupUIHandler>("Match").Hide();
    Wait(0.1);
    Find<SelectionGroupUIHandler>("Match").Show();
    Wait(1);
    Engine::InputFeed::TouchUp(0, button);
    Step();
    EXPECT_EQ(Group(0).Entities(), units) << "Hiding the button ended the hold";
}

} // namespace
} // namespace Testing
