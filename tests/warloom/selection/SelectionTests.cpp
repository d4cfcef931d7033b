/*
 * Checks the rules of the shared selection: what may join it, in what order it lists its members,
 * and how they leave. Most tests call Selection() directly, so these rules are tested apart from
 * the pointer. Others go through services that read or change the same selection, such as squads,
 * the marker, the idle and follow keys and the numbered groups. SelectionGroupTest adds a match
 * with two differently limited groups, which its tests edit through keys or directly.
 */
#include "engine/collision/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "warloom/PlayerTest.h"
#include "warloom/construction/contracts/IUnitSquadManager.h"
#include "warloom/selection/contracts/IEntitySelectionMarker.h"
#include "warloom/selection/contracts/ISelectionGroupHandler.h"
#include "warloom/selection/contracts/ISelector.h"

namespace Testing {
namespace {

// Supplies entities that differ in one respect at a time, so that a test can tell whether code,
// kind or owner decided the outcome.
class SelectionTest : public PlayerTest {
protected:
    Ref<IEntity> Dummy(int faction = Player, std::string_view components = {}) {
        // Each spawn moves on before it places, so the first dummy stands at x = -8 and no two
        // share a spot.
        return SpawnUnit("Dummy", faction, {nextX += 2, 0, 0}, components);
    }
    // A dummy in all but its code, which is what the selection groups by.
    Ref<IEntity> Scout() { return Dummy(Player, "Unit: {code: scout}"); }
    Ref<IEntity> House() { return SpawnBuilding("Building", Player, {nextX += 3, 0, 5}); }

    // Shared by units and buildings, so a spawn of either kind moves the next one along.
    float nextX = -10;
};

TEST_F(SelectionTest, GroupsByCodeInTheOrderOfArrival) {
    const auto first = Dummy();
    const auto scout = Scout();
    const auto second = Dummy();
    // A null entry is passed over and doesn't make the call fail.
    EXPECT_TRUE(Selection().Add({first, scout, second, nullptr}));
    // The dummies' code arrived first, so the second dummy is listed before the scout although it
    // was added after it.
    EXPECT_EQ(Selected(), (Entities{first, second, scout}));

    Selection().Remove({first, second});
    EXPECT_EQ(Selection().GetSingleSelectedEntity(EntityType::unit, true), scout.Get());
    EXPECT_EQ(Selection().GetSingleSelectedEntity(EntityType::building), nullptr);
    // Removing what isn't selected reports false.
    EXPECT_FALSE(Selection().Remove(first));

    Selection().Add(first, SelectionType::multiple);
    // The dummies' group lost its place when it ran empty. Added again, it lines up behind the
    // scout.
    EXPECT_EQ(Selected(), (Entities{scout, first}));
    Selection().Add(second, SelectionType::single);
    EXPECT_TRUE(Selection().IsSelectedOnly(second));
    // The entity's own state must follow when a single selection pushes it out, not just the
    // manager's list.
    EXPECT_FALSE(scout->Selection()->IsSelected());
}

TEST_F(SelectionTest, AnEntityThatIsSelectedAlreadyIsAnnouncedAgain) {
    const auto unit = Dummy();
    std::vector<SelectedType> announced;
    unit->Selection()->Selected.Subscribe(&listener, [&](IEntity&, const EntitySelectionEventArgs& args) {
        announced.push_back(args.selectedType);
    });
    int globalAnnouncements = 0;
    Bus().EntitySelectedGlobal.Subscribe(&listener, [&] { ++globalAnnouncements; });
    EXPECT_TRUE(Selection().Add(unit, SelectionType::multiple));
    // The second call succeeds and raises both events again, but the count stays at one. A
    // listener that needs to tell the two apart must read selectedType.
    EXPECT_TRUE(Selection().Add(unit, SelectionType::multiple));
    EXPECT_EQ(announced, (std::vector{SelectedType::newlySelected, SelectedType::alreadySelected}));
    EXPECT_EQ(globalAnnouncements, 2);
    EXPECT_EQ(Selection().Count(), 1);
}

TEST_F(SelectionTest, AMixedSelectionGivesNoListButItsOwnGroups) {
    const auto scout = Scout();
    const auto house = House();
    Selection().Add({scout, house});
    EXPECT_EQ(Selection().GetEntitiesList(EntityType::unit, false, true), Entities{scout});
    // The same question with the second argument set gives nothing, because a building is selected
    // beside the scout.
    EXPECT_TRUE(Selection().GetEntitiesList(EntityType::unit, true, true).empty());

    Selection().Add(Dummy(Rival), SelectionType::multiple);
    EXPECT_EQ(Selection().Count(), 3);
    EXPECT_EQ(Selection().LocalFactionCount(), 2);
    // Asked for local entities, the list comes back empty as soon as a rival's is among the
    // selected, rather than leaving that one out.
    EXPECT_TRUE(Selection().GetEntitiesList(EntityType::all, false, true).empty());
    // The dictionary does filter: it keeps the local scout and the house, and drops the rival's
    // dummy.
    EXPECT_EQ(Selection().GetEntitiesDictionary(EntityType::all, true).size(), 2U);
}

TEST_F(SelectionTest, TheOptionsOfAKindDecideWhatJoins) {
    // Units may be selected together but not with other kinds, buildings allow one at a time, and
    // resources have no entry.
    StartMatch("SelectionManager: {selectionOptions: [{entityType: unit, allowMultiple: true, exclusive: "
               "true}, {entityType: building}]}");
    const auto first = Dummy();
    const auto second = Scout();
    const auto house = House();
    const Ref<IEntity> deposit = SpawnResource("Deposit", {10, 0, 10});

    Selection().Add({deposit, first, second});
    // The deposit came first in the list, but the units that follow don't tolerate it.
    EXPECT_EQ(Selected(), (Entities{first, second}));
    Selection().Add(deposit, SelectionType::multiple);
    // The rule works the other way too: a deposit that is added to exclusive units replaces them,
    // even with the multiple type.
    EXPECT_EQ(Selected(), Entities{deposit});
    Selection().Add({House(), house});
    // Without allowMultiple, the last building of the list is the one that remains.
    EXPECT_EQ(Selected(), Entities{house});
}

TEST_F(SelectionTest, AnEntityThatRefusesStillClearsASingleSelection) {
    // The delay keeps the object around after its death, so there is still a dead entity to offer
    // to the selection.
    const auto dead = Dummy(Player, "UnitHealth: {destroyObjectDelay: 5}");
    dead->Health()->Destroy(false, nullptr);
    const auto own = Dummy();
    // Three grounds for refusal: the entity is dead, its selection is inactive, or it belongs to a
    // rival and is open to its owner alone.
    for (IEntity* refusing : {dead, Dummy(Player, "UnitSelection: {isActive: false}"),
                              Dummy(Rival, "UnitSelection: {selectOwnerOnly: true}")}) {
        // Selected afresh in each round, so that a count of zero proves that the refused call
        // cleared it.
        Selection().Add(own, SelectionType::single);
        EXPECT_FALSE(Selection().Add(refusing, SelectionType::single));
        EXPECT_EQ(Selection().Count(), 0);
    }
}

TEST_F(SelectionTest, EntitiesLeaveHoweverTheyEnd) {
    const Entities units{Dummy(), Dummy(), Scout(), Dummy()};
    Selection().Add(units);
    // Three ways to go: death through health, Destroy2, and destruction of the object itself
    // without any call to its health. None may leave a stale entry behind.
    units[0]->Health()->Destroy(false, nullptr);
    units[1]->Health()->Destroy2();
    Engine::DestroyNow(&units[2]->Object());
    EXPECT_TRUE(Selection().IsSelectedOnly(units[3], true));
}

TEST_F(SelectionTest, HandlersMaySelectWhileTheSelectionIsCleared) {
    const auto first = Dummy();
    const auto second = Dummy();
    const auto third = Scout();
    Selection().Add({first, second, third});
    // Runs in the middle of RemoveAll and changes the very selection that is being emptied: it
    // takes out an entity that is still waiting and adds one back.
    first->Selection()->Deselected.Subscribe(&listener, [&] {
        Selection().Remove(second);
        Selection().Add(third, SelectionType::multiple);
    });
    Selection().RemoveAll();
    // The entity that the handler added survives the clearing, and the manager's list must agree
    // with each entity's own state.
    EXPECT_EQ(Selected(), Entities{third});
    EXPECT_FALSE(second->Selection()->IsSelected());
    EXPECT_TRUE(third->Selection()->IsSelected());
}

TEST_F(SelectionTest, ASquadComesAndGoesWholeAndCountsOnlyWhileItIsAlone) {
    const Entities members{Dummy(), Dummy()};
    ASSERT_TRUE(Service<IUnitSquadManager>().JoinToNewSquad({As<IUnit>(members[0]), As<IUnit>(members[1])}));
    const IUnitSquad* squad = As<IUnit>(members[0])->Squad();
    Selection().Add(members[0], SelectionType::single);
    // One member was added, and its squad came along.
    EXPECT_EQ(Selected(), members);
    EXPECT_TRUE(Selection().IsUnitSquadSelectedOnly(squad));

    const auto outsider = Dummy();
    Selection().Add(outsider, SelectionType::multiple);
    // The whole squad is still selected here, but the outsider beside it is enough for a no.
    EXPECT_FALSE(Selection().IsUnitSquadSelectedOnly());
    Selection().Remove(members[1]);
    // Taking out one member takes out the other as well.
    EXPECT_EQ(Selected(), Entities{outsider});

    Selection().Add(members[1], SelectionType::single);
    Selection().RemoveAll();
    Selection().Add({outsider, Dummy()});
    // A squad was selected just before. It must be forgotten, or two units without a squad would
    // still be reported as that one.
    EXPECT_EQ(Selection().SingleSelectedUnitSquad(), nullptr);
}

TEST_F(SelectionTest, AServiceThatLacksAReferenceSaysSoOnceAndStaysOutOfTheWay) {
    // A button template without its image. The task panel cases need it to get past the check for
    // a missing template.
    Write("templates/Bare.yaml", "components: {EntityComponentTaskUI: {}}");
    // Each case leaves out one reference. Those of the task panel go one step further each time:
    // no template, no category, no parent, and at last a button that is created from Bare and
    // lacks its image.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"MouseSelector: {clickableTerrainAreas: [~]}",
         "'Clickable Terrain Areas' field has some invalid elements!"},
        {"BoxSelector: {}", "[BoxSelector] The 'Canvas' field must be assigned"},
        {"SelectionGroupHandler: {groups: [{}]}", "The 'Assign Group Key' field must be assigned"},
        {"TaskPanelUIHandler: {}", "The 'Task UI Prefab' Field must be assigned!"},
        {"TaskPanelUIHandler: {taskUITemplate: Bare}", "At least one task panel category must be defined"},
        {"TaskPanelUIHandler: {taskUITemplate: Bare, categories: [{}]}",
         "has the 'Parent' field unassigned!"},
        {R"(TaskPanelUIHandler: {taskUITemplate: Bare, categories: [{parent: "@/Grid", preCreatedAmount: 1}]})",
         "[EntityComponentTaskUI] The 'Image' field must be assigned!"},
        {"HoverHealthBarUIHandler: {}", "[HoverHealthBarUIHandler] The 'Prefab' field must be assigned"},
        {"ResourceNotificationUIHandler: {}",
         "[ResourceNotificationUIHandler] The 'Prefab' field must be assigned"}};
    for (const auto& [components, message] : cases) {
        StartMatch(components, "Grid: {rect: top, grid: {}}");
        const Ref<IEntity> unit = SpawnUnit("Dummy", Player, {});
        // A tap, a selection and two more frames give the incomplete service several occasions to
        // run. One log entry in the end shows that it doesn't complain at every one of them.
        Tap(OnScreen(unit));
        Selection().Add(unit, SelectionType::single);
        Step(2);
        EXPECT_EQ(Logged(message), 1) << message;
    }
}

TEST_F(SelectionTest, TheMarkerFollowsTheSelectionAndFlashes) {
    const Ref<IEntity> unit =
        SpawnUnit(Template("Dummy", R"(EntitySelectionRenderer: {targetRenderer: {renderer: "@Ring"}})",
                           "Ring: {model: {shape: quad}}"),
                  Player, {});
    const auto& ring = Part<Engine::MeshRenderer>(*unit);
    // The ring must start hidden, or the check after the selection would prove nothing.
    EXPECT_FALSE(ring.IsEnabled());
    Selection().Add(unit, SelectionType::single);
    EXPECT_TRUE(ring.IsEnabled());
    EXPECT_EQ(ring.GetColor(0), Color::Blue);

    Service<ISelector>().FlashSelection(unit, false);
    int toggles = 0;
    // Counts how often the ring changes between shown and hidden, which the test accepts at 4 to 6
    // times in 60 frames.
    for (int frame = 0; frame < 60; ++frame) {
        const bool wasShown = ring.IsEnabled();
        Step();
        toggles += ring.IsEnabled() != wasShown;
    }
    EXPECT_NEAR(toggles, 5, 1);
    // The flash also changes the colour: red here, where the plain selection was blue.
    EXPECT_EQ(ring.GetColor(0), Color::Red);

    unit->SelectionMarker()->StopFlash();
    // A locked marker ignores the deselection that follows, so the ring stays visible, now back in
    // blue.
    unit->SelectionMarker()->SetIsLocked(true);
    Selection().RemoveAll();
    EXPECT_TRUE(ring.IsEnabled());
    EXPECT_EQ(ring.GetColor(0), Color::Blue);
}

TEST_F(SelectionTest, TheIdleKeyAddsTheIdleUnitsOfTheWantedSort) {
    for (const bool workersOnly : {true, false}) {
        StartMatch(Format("IdleUnitSelector: {{workersOnly: {0}}}", workersOnly ? "true" : "false"));
        const auto idle = Dummy();
        const auto house = House();
        Dummy(Rival);
        // Its order to walk away makes the scout busy, so the idle key must pass it over. The
        // rival's dummy is idle but not the player's.
        Scout()->SetTargetFirst({.target = Vector3(30, 0, 30), .includeMovement = true});
        Selection().Add(house, SelectionType::single);
        Press({Key::I});
        // The dummy is no worker, so it joins in the second round only. The house stays in both,
        // because the key adds to the selection instead of replacing it.
        EXPECT_EQ(Selected(), (workersOnly ? Entities{house} : Entities{house, idle}));
    }
}

TEST_F(SelectionTest, TheIdleKeyDoesNothingWithoutALocalPlayer) {
    StartMatch(
        "IdleUnitSelector: {workersOnly: false}, GameManager: {factionSlots: [{data: {role: client}}]}");
    Match().SetState(GameStateType::running);
    // With the only slot in the client role there is no local faction. If that changed, the empty
    // selection below would prove nothing.
    ASSERT_EQ(Match().LocalFactionSlot(), nullptr);
    Press({Key::I});
    EXPECT_EQ(Selection().Count(), 0);
}

TEST_F(SelectionTest, TheFollowKeyGoesRoundTheSelectionUntilItsTargetIsDeselected) {
    Bind({Key::F});
    // Without smoothing or a pan limit, the camera reaches its place at once and can be compared
    // with a fixed offset from the unit.
    StartMatch("SelectionCameraFollower: {key: keys/F}, MainCameraKeyboardPanningHandler: {smoothFollow: "
               "false, panLimit: {enabled: false}}");
    const Entities units{Dummy(), Dummy(), Dummy()};
    Selection().Add(units);
    // The fourth press wraps round to the first unit, which is therefore the target when the
    // removals begin.
    for (const std::size_t index : {0U, 1U, 2U, 0U}) {
        Press({Key::F});
        EXPECT_TRUE(IsNear(Find("Camera").Position(),
                           units[index]->Object().Position() + Vector3(-15, 15, -15), 0.2F));
    }
    // The second argument to watch is which unit goes: losing one that isn't followed changes
    // nothing, while losing the target ends the following although another unit is still selected.
    Selection().Remove(units[2]);
    EXPECT_TRUE(View().PanningHandler()->IsFollowingTarget());
    Selection().Remove(units[0]);
    EXPECT_FALSE(View().PanningHandler()->IsFollowingTarget());
}

class SelectionGroupTest : public SelectionTest {
protected:
    void SetUp() override {
        Bind({Key::Z, Key::X, Key::C, Key::V, Key::Digit1, Key::Digit2});
        // The first group takes units without a limit. The second takes any kind, but just one
        // type at a time and two members at most.
        StartMatch(R"(SelectionGroupHandler: {
            assignKey: keys/Z, appendKey: keys/X, substractKey: keys/C, resetKey: keys/V,
            groups: [{key: keys/Digit1, allowedEntityTypes: unit},
                     {key: keys/Digit2, allowedEntityTypes: all, forceSameType: true, maxAmountEnabled: true, maxAmount: 2}]})");
    }

    // An index without a configured group throws instead of returning something unusable.
    ISelectionGroup& Group(std::size_t index) {
        return *Service<ISelectionGroupHandler>().Groups().at(index);
    }
    // Leaves the given selection in place after the keys, so a test must expect it there until a
    // group is recalled.
    void Edit(const Entities& selection, Key action, Key group = Key::Digit1) {
        Selection().RemoveAll();
        Selection().Add(selection);
        Press({action, group}, 3);
    }
};

TEST_F(SelectionGroupTest, KeysStoreEditAndRecall) {
    const Entities units{Dummy(), Dummy(), Dummy()};
    const auto house = House();
    // The house is turned away, as this group admits units only. The group then goes from {0, 1}
    // to {0, 1, 2} to {1, 2}.
    Edit({units[0], units[1], house}, Key::Z);
    Edit({units[2]}, Key::X);
    Edit({units[0]}, Key::C);
    Press({Key::Digit1});
    EXPECT_EQ(Selected(), (Entities{units[1], units[2]}));

    Edit({house}, Key::V);
    Press({Key::Digit1});
    // The group is empty by now, and recalling it leaves the selection alone: the house is still
    // there from the edit.
    EXPECT_EQ(Selected(), Entities{house});
}

TEST_F(SelectionGroupTest, LimitsRefuseAndMembersThatAreGoneMakeRoom) {
    const Entities units{Dummy(), Scout(), Dummy(), Dummy()};
    Group(1).Add(units);
    // The first dummy sets the type, so the scout is refused. The third dummy matches, but the
    // limit of two is reached.
    EXPECT_EQ(Group(1).Entities(), (Entities{units[0], units[2]}));

    units[0]->Health()->Destroy2();
    // Changing sides ends membership just as death does.
    units[2]->SetFactionLocal(nullptr, Rival);
    Step();
    // With both members gone, neither the limit nor their type stands in the scout's way.
    EXPECT_TRUE(Group(1).Add(units[1]));
    EXPECT_EQ(Group(1).Entities(), Entities{units[1]});
}

TEST_F(SelectionGroupTest, OnlyPresentMembersReportTheirDeathAndOnlyOnce) {
    const auto former = Dummy();
    const auto member = Dummy();
    Edit({former}, Key::Z);
    // Assigning replaces the contents, so the first unit is no longer a member and its death must
    // not raise an update.
    Edit({member}, Key::Z);
    int updates = 0;
    Group(0).GroupUpdated.Subscribe(&listener, [&] { ++updates; });
    former->Health()->Destroy(false, nullptr);
    EXPECT_EQ(updates, 0);
    member->Health()->Destroy(false, nullptr);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(Group(0).Entities().empty());
}

TEST_F(SelectionTest, WhatCanBeTappedIsABodyThatNothingPushesOrPulls) {
    // The configuration asks for the opposite of what is expected, so the checks pass only if it
    // is overridden.
    const auto unit = SpawnUnit("Dummy", Player, {}, "RigidBody: {isKinematic: false, useGravity: true}");
    for (const Engine::RigidBody* body : unit->Object().GetComponentsInChildren<Engine::RigidBody>()) {
        SCOPED_TRACE(body->Object().Name());
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_FALSE(body->UsesGravity());
    }
    // Also guards the loop above, which would pass without checking anything if no body were
    // found.
    EXPECT_EQ(unit->Object().GetComponentsInChildren<Engine::RigidBody>().size(), 2)
        << "The unit's own, and the one that its selection collider adds";
}

} // namespace
} // namespace Testing
