/*
 * Checks squads of units from creation to save and load: shared selection, pooled health, refused
 * joins and the registry of free and living units. CreateSquad makes a squad through the unit
 * manager, while other tests join spawned units through the squad manager or list them in the
 * scene text. Most expectations compare the squad with its members after one of them is hurt,
 * removed or killed. Squad IDs run upwards through a match, so the ID of the next squad shows
 * whether an earlier attempt used one up.
 */
#include "warloom/MatchTest.h"
#include "warloom/construction/contracts/IUnitManager.h"
#include "warloom/construction/contracts/IUnitSquad.h"
#include "warloom/construction/contracts/IUnitSquadManager.h"
#include "warloom/entities/contracts/InitUnitParameters.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/ISaveFormatter.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Testing {
namespace {

/// Saves records as they are.
class PlainSaveFormatter final : public virtual ISaveFormatter {
public:
    void Init(IGameManager& /*gameMgr*/) override {}
    // The text is the bare JSON dump, which lets the save test compare the whole result with a
    // literal string.
    std::string ToSaveFormat(const Engine::Json& record) const override { return record.Dump(); }
    std::optional<Engine::Json> FromSaveFormat(std::string_view text) const override {
        return Engine::Json::Parse(text);
    }
};

class SquadTest : public MatchTest {
protected:
    void Register(Engine::ClassRegistry& classes) override {
        // The formatter is registered on top of the base classes so that scene text can name it,
        // as the save test does.
        MatchTest::Register(classes);
        classes.Add<PlainSaveFormatter>();
    }

    std::vector<IUnit*> CreateSquad(int count) {
        // The nested braces reach factionID through the inner aggregates of the parameters.
        InitUnitParameters parameters{{{.factionID = Player}}};
        parameters.isSquad = true;
        parameters.squadCount = count;
        return Service<IUnitManager>().CreateUnitLocal(*Template("Dummy").GetComponent<IUnit>(), {}, {},
                                                       parameters);
    }
};

TEST_F(SquadTest, MembersAreSelectedAsOneAndSurvivorsStaySelected) {
    const std::vector<IUnit*> units = CreateSquad(3);
    auto& selection = Service<ISelectionManager>();
    const IUnitSquad& squad = *units.at(0)->Squad();

    // Adding one member selects all three, and removing one member deselects all three.
    selection.Add(units[1], SelectionType::single);
    EXPECT_EQ(selection.Count(), 3);
    EXPECT_TRUE(squad.IsSelectedOnly());
    selection.Remove(units[2]);
    EXPECT_EQ(selection.Count(), 0);

    selection.Add(units[0], SelectionType::single);
    // A death differs from a removal: the fallen member leaves the selection and the other two
    // stay in it.
    units[0]->Health()->Destroy(false, nullptr);
    EXPECT_EQ(selection.Count(), 2);
    EXPECT_EQ(selection.SingleSelectedUnitSquad(), &squad);
    selection.RemoveAll();
    EXPECT_FALSE(squad.IsSelected());
}

TEST_F(SquadTest, HealthIsMeasuredAgainstTheFullStrengthUntilTheLastMemberGoes) {
    const std::vector<IUnit*> units = CreateSquad(2);
    IUnitSquad& squad = *units.at(0)->Squad();
    int deaths = 0;
    squad.SquadDead.Subscribe(&listener, [&](IUnitSquad&) { ++deaths; });

    units[0]->Health()->Add({-10, nullptr});
    // The unit is at 90 of 100, so 10 of the 50 points fit. Counting the whole heal would put the
    // squad at 240 instead of 200.
    units[0]->Health()->Add({50, nullptr});
    EXPECT_EQ(squad.CurrHealth(), 200) << "a heal counts only as far as it fits";
    // The full strength becomes 150 + 100 = 250 and stays there after this member dies, while
    // current health falls to the survivor's 100.
    units[0]->Health()->SetMax({150, nullptr});
    units[0]->Health()->Add({-500, nullptr});
    EXPECT_EQ(squad.CurrHealth(), 100);
    EXPECT_EQ(squad.MaxHealth(), 250);
    EXPECT_EQ(units[0]->Squad(), nullptr);

    units[1]->Health()->Destroy2();
    EXPECT_TRUE(squad.IsDead());
    // One report for two deaths: losing the first member did not count as the end of the squad.
    EXPECT_EQ(deaths, 1);
    Step();
    // The first squad is gone, but its ID is not handed out again.
    EXPECT_EQ(CreateSquad(1).at(0)->Squad()->ID(), 2);
}

TEST_F(SquadTest, ARefusedListJoinsNobodyAndUsesNoID) {
    // This squad takes the first ID, so the next successful join should get 2.
    IUnit* member = CreateSquad(1).at(0);
    IUnit* loner = SpawnUnit("Dummy", Player, {5, 0, 0});
    IUnit* fallen = SpawnUnit("Dummy", Player, {8, 0, 0});
    fallen->Health()->Destroy(false, nullptr);
    // Each entry is the unit listed beside loner and a part of the error expected for it. Loner is
    // fit to join, so the second unit causes each refusal; in the first case it is loner itself,
    // listed twice.
    const std::pair<IUnit*, const char*> cases[] = {
        {loner, "does not match with the spawn count!"},
        {nullptr, "is not valid or is empty!"},
        {SpawnUnit("Soldier", Player, {10, 0, 0}), "must have the same type/code!"},
        {SpawnUnit("Dummy", Rival, {40, 0, 0}), "must belong to the same faction!"},
        {member, "already belong to an existing squad!"},
        {fallen, "Unable to add unit"},
    };
    auto& squads = Service<IUnitSquadManager>();
    for (const auto& [second, error] : cases) {
        EXPECT_FALSE(squads.JoinToNewSquad({loner, second})) << error;
        EXPECT_EQ(Logged(error), 1) << error;
        // A refused list must not leave its valid half in a squad.
        EXPECT_FALSE(squads.IsInSquad(loner)) << error;
    }
    // After six refusals the same unit joins alone and gets ID 2.
    ASSERT_TRUE(squads.JoinToNewSquad({loner}));
    EXPECT_EQ(loner->Squad()->ID(), 2);
}

TEST_F(SquadTest, SceneUnitsStartFreeAndGroupedAndBrokenEntriesAreSkipped) {
    // The free list mixes two units with an empty entry and an object that is no unit. The squads
    // fail in two ways before the good one: the first names the ground, the second a unit missing
    // from the free list.
    StartMatch(
        "UnitManager: {preSpawnedFreeUnits: ['@/A', ~, '@/Ground', '@/B']}, UnitSquadManager: "
        "{defaultUnitSquads: [{units: ['@/Ground']}, {units: ['@/Unlisted']}, {units: ['@/A', '@/B']}]}",
        "A: {base: test/Dummy}, B: {base: test/Dummy}, Unlisted: {base: test/Dummy}");
    auto& registry = Service<IUnitManager>();
    IUnit& first = Find<IUnit>("A");
    IUnit& second = Find<IUnit>("B");
    EXPECT_EQ(registry.FreeUnits().size(), 2);
    EXPECT_EQ(Logged("invalid/unassigned. elements!"), 1);
    EXPECT_EQ(Logged("Unable to add unit Unlisted"), 1);
    // The null check comes first, since two units without a squad would compare equal too.
    EXPECT_TRUE(first.Squad() && first.Squad() == second.Squad());

    // Taking a faction moves the unit out of the free list but leaves it among all units.
    first.SetFaction(nullptr, Player);
    EXPECT_EQ(registry.FreeUnits().size(), 1);
    EXPECT_EQ(registry.AllUnits().size(), 2);

    first.Health()->Destroy(false, nullptr);
    second.Health()->Destroy2();
    EXPECT_TRUE(registry.AllUnits().empty() && registry.FreeUnits().empty());
    EXPECT_EQ(Host().deadUnits.size(), 2);
}

TEST_F(SquadTest, TheRegistryForgetsAUnitClearedAwayWithoutADeath) {
    StartMatch("UnitManager: {preSpawnedFreeUnits: ['@/A', '@/B', '@/C']}",
               "A: {base: test/Dummy}, B: {base: test/Dummy}, C: {base: test/Dummy}");
    auto& registry = Service<IUnitManager>();
    IUnit& last = Find<IUnit>("C");
    // This one vanishes without dying, the next dies through its health; both must leave both
    // lists, so that C alone remains.
    Engine::DestroyNow(&Find<IUnit>("A").Object());
    Find<IUnit>("B").Health()->Destroy(false, nullptr);
    ASSERT_EQ(registry.AllUnits().size(), 1);
    EXPECT_EQ(registry.AllUnits().front().Get(), &last);
    EXPECT_EQ(registry.FreeUnits().size(), 1);
}

TEST_F(SquadTest, ASavedSquadComesBackWithItsIDSizeAndSelection) {
    StartMatch("PlainSaveFormatter: {}");
    // The units have to exist before Load, because the record names them by key.
    IUnit* first = SpawnUnit("Dummy", Player, {});
    IUnit* second = SpawnUnit("Dummy", Player, {5, 0, 0});
    auto& squads = Service<IUnitSquadManager>();
    auto& saved = *As<ISavableGameService>(&squads);

    // Key 999 belongs to no unit. Squad 4 also lists two units that exist; squad 5 lists nothing
    // else, so it cannot be restored.
    saved.Load(Format(R"({{"nextSquadID": 7, "squads": [{{"ID": 4, "unitKeys": [{0}, 999, {1}], )"
                      R"("spawnCount": 3, "isSelected": true}}, {{"ID": 5, "unitKeys": [999]}}]}})",
                      first->Key(), second->Key()));

    const IUnitSquad* squad = first->Squad();
    ASSERT_TRUE(squad && squad == second->Squad());
    EXPECT_EQ(squad->ID(), 4);
    // The spawn count comes from the record and is not lowered to the two units that were found.
    EXPECT_EQ(squad->SpawnCount(), 3);
    EXPECT_TRUE(squad->IsSelected());
    EXPECT_EQ(Service<ISelectionManager>().Count(), 2);
    EXPECT_EQ(Logged("Unable to find unit with key: 999!"), 2);
    EXPECT_EQ(Logged("is not valid or is empty!"), 1) << "a squad none of whose units is left";
    IUnit* third = SpawnUnit("Dummy", Player, {10, 0, 0});
    // The new squad gets 7, the saved next ID, and not 5, the number after the highest squad in
    // play.
    ASSERT_TRUE(squads.JoinToNewSquad({third}));
    // Key 999 and squad 5 are gone from the new record, and the next ID has moved on to 8.
    EXPECT_EQ(
        saved.Save(),
        Format(R"({{"nextSquadID":8,"squads":[{{"ID":4,"unitKeys":[{0},{1}],"spawnCount":3,)"
               R"("isSelected":true}},{{"ID":7,"unitKeys":[{2}],"spawnCount":1,"isSelected":false}}]}})",
               first->Key(), second->Key(), third->Key()));
}

} // namespace
} // namespace Testing
