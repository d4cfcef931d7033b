/*
 * Checks how a building hands out its worker slots: who is admitted, which slot each worker gets
 * and what happens when one leaves. Site builds a fresh building from template text, initialises
 * it for a faction and subscribes to its WorkerAdded and WorkerRemoved events. The tests then
 * admit workers through Take, which calls Move, and read the result back with SlotOf. The events
 * fill `added` and `removed`, so a test can tell a real change from a call that left things as
 * they were.
 */
#include "warloom/construction/workers/EntityWorkerManager.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/movement/MovementTest.h"

namespace Testing {
namespace {

using enum ErrorMessage;

// Each test calls Site once. A second call would point `site` at the new building while both
// buildings went on filling the same two lists.
class WorkerSlotsTest : public MovementTest {
protected:
    /// A building at the origin with a slot at each of `slots`.
    IEntityWorkerManager& Site(const std::vector<Vector3>& slots, std::string_view fields = "",
                               int faction = Player) {
        std::string positions;
        std::string children;
        // Each slot becomes a child object named by its index, and the manager refers to it by
        // that name. A slot at (3, 0, 0) gives the child "Slot0" and the list entry '@Slot0', so
        // both strings must use the same numbering.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            positions += Format("'@Slot{0}', ", i);
            children +=
                Format("Slot{0}: {{position: [{1}, {2}, {3}]}}, ", i, slots[i].x, slots[i].y, slots[i].z);
        }
        // With no slots the key is left out altogether, not written as an empty list. That lets a
        // caller pass its own workerPositions through `fields` without naming the key twice.
        const std::string list = slots.empty() ? "" : Format("workerPositions: [{0}], ", positions);
        SceneObject& original =
            Template("Building", Format("BuildingWorkerManager: {{ {0}{1} }}", list, fields), children);
        auto& building = Copy<Building>(original);
        InitBuildingParameters parameters;
        parameters.factionID = faction;
        building.Init(Match(), parameters);
        site = &building;
        IEntityWorkerManager& slotsOfSite = *site->GetBuildingWorkerMgr();
        // Subscribed after Init, so the lists hold what the test itself causes.
        slotsOfSite.WorkerAdded.Subscribe(&listener, [this](IEntity&, const EntityEventArgs<IUnit>& args) {
            added.emplace_back(args.entity);
        });
        slotsOfSite.WorkerRemoved.Subscribe(&listener, [this](IEntity&, const EntityEventArgs<IUnit>& args) {
            removed.emplace_back(args.entity);
        });
        return slotsOfSite;
    }
    /// The slot that the worker was given, by its place.
    static Vector3 SlotOf(const IEntityWorkerManager& slots, const IUnit* worker) {
        Vector3 position;
        // A failed expectation does not end the test, so the position is returned even when the
        // worker holds no slot with a place.
        EXPECT_TRUE(slots.GetOccupiedPosition(worker, position));
        return position;
    }
    static ErrorMessage Take(IEntityWorkerManager& slots, IUnit* worker, bool allowDifferentFaction = false) {
        return slots.Move(worker, {false, allowDifferentFaction, false});
    }

    Ref<Building> site;
    std::vector<Ref<IUnit>> added;
    std::vector<Ref<IUnit>> removed;
};

TEST_F(WorkerSlotsTest, EachWorkerWalksToTheNearestFreeSlotUntilTheyAreFull) {
    IEntityWorkerManager& slots = Site({{4, 0, 0}, {-4, 0, 0}, {0, 0, 4}, {0, 0, -4}});
    // From (10, 0, 0) the slot at x = 4 is 6 away, the two on the z axis about 10.8 and the one at
    // x = -4 is 14 away.
    const Ref<Unit> east = Walker({10, 0, 0});
    const Ref<Unit> north = Walker({0, 0, 10});
    ASSERT_EQ(Take(slots, east), none);
    ASSERT_EQ(Take(slots, north), none);
    EXPECT_EQ(SlotOf(slots, east), Vector3(4, 0, 0));
    EXPECT_EQ(SlotOf(slots, north), Vector3(0, 0, 4));
    EXPECT_TRUE(Arrives(east, {4, 0, 0}) && Arrives(north, {0, 0, 4}));

    // Both start at the same point. The third takes (-4, 0, 0), 6 away, which leaves the fourth
    // the last slot although it is about 10.8 away.
    const Ref<Unit> third = Walker({-10, 0, 0});
    const Ref<Unit> fourth = Walker({-10, 0, 0});
    EXPECT_EQ(Take(slots, third), none);
    EXPECT_EQ(Take(slots, fourth), none);
    EXPECT_EQ(SlotOf(slots, fourth), Vector3(0, 0, -4));
    EXPECT_TRUE(slots.HasMaxAmount());
    // Workers are listed in the order they joined. By slot order, third would come before north.
    EXPECT_EQ(slots.Workers(), (std::vector<IUnit*>{east, north, third, fourth}));
    EXPECT_EQ(added.size(), 4U);

    // A fifth is refused and stopped; one that holds a slot may still be sent to it.
    const Ref<Unit> fifth = Walker({-10, 0, 10});
    // The walk is ordered first so that being idle afterwards proves that the refusal stopped it.
    Send(fifth, {20, 0, 20});
    EXPECT_EQ(Take(slots, fifth), workersMaxAmountReached);
    EXPECT_TRUE(fifth->IsIdle());
    EXPECT_EQ(slots.CanMove(east, {}), none);
    EXPECT_EQ(Take(slots, east), none);
    EXPECT_EQ(SlotOf(slots, east), Vector3(4, 0, 0));
    // Sending a holder to the site again raises no second WorkerAdded.
    EXPECT_EQ(added.size(), 4U);
}

TEST_F(WorkerSlotsTest, ALimitBelowTheSlotsAdmitsThatMany) {
    IEntityWorkerManager& slots = Site({{2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}, {10, 0, 0}, {12, 0, 0}},
                                       "defineMaxAmount: true, maxWorkerAmount: 4");
    EXPECT_EQ(slots.MaxAmount(), 4);
    // All stand at z = 5, so x alone decides. 11.5 is nearest to 12; 3 lies midway between 2 and
    // 4, 7 between 6 and 8, and 9 between 8 and 10.
    for (const float x : {11.5F, 3.0F, 7.0F, 9.0F}) {
        const Ref<Unit> worker = Walker({x, 0, 5});
        ASSERT_EQ(Take(slots, worker), none) << x;
    }
    std::vector<float> taken;
    for (IUnit* worker : slots.Workers()) {
        taken.push_back(SlotOf(slots, worker).x);
    }
    // Of two slots that are equally near, the one listed first is taken.
    EXPECT_EQ(taken, (std::vector<float>{12, 2, 6, 8}));
    // The slots at 4 and 10 are still free; the limit of 4 is what refuses this one.
    EXPECT_EQ(Take(slots, Walker({0, 0, 5})), workersMaxAmountReached);
}

TEST_F(WorkerSlotsTest, AFreedSlotGoesToTheEndOfTheFreeList) {
    IEntityWorkerManager& slots = Site({{-2, 0, 0}, {2, 0, 0}, {0, 0, 6}});
    const Ref<Unit> first = Walker({-5, 0, 0});
    ASSERT_EQ(Take(slots, first), none);
    // The first worker held the slot at -2. Freeing it turns the free list from (2), (0, 0, 6)
    // into (2), (0, 0, 6), (-2).
    slots.Remove(first);
    EXPECT_EQ(removed, (std::vector<Ref<IUnit>>{first}));
    // Both outer slots are as near to the middle; the first free one is now the right one.
    const Ref<Unit> middle = Walker({0, 0, 0});
    ASSERT_EQ(Take(slots, middle), none);
    EXPECT_EQ(SlotOf(slots, middle), Vector3(2, 0, 0));

    // Removing a unit that holds no slot, or null, raises no event and leaves the count alone.
    slots.Remove(Walker({0, 0, 0}));
    slots.Remove(nullptr);
    EXPECT_EQ(removed.size(), 1U);
    EXPECT_EQ(slots.Amount(), 1);
}

TEST_F(WorkerSlotsTest, WorkersThatMayNotComeAreRefused) {
    IEntityWorkerManager& slots = Site({{3, 0, 0}});
    const Ref<Unit> rival = SpawnUnit("Dummy", Rival, {5, 0, 0});
    EXPECT_EQ(Take(slots, rival), factionMismatch);
    const Ref<Unit> dead = Walker({5, 0, 0});
    dead->Health()->Destroy(false, nullptr);
    EXPECT_EQ(Take(slots, dead), healthDead);
    EXPECT_EQ(Take(slots, nullptr), invalid);
    EXPECT_EQ(slots.Amount(), 0);
    // The same rival is admitted once the flag allows another faction, so the earlier refusal came
    // from the faction and not from the unit.
    EXPECT_EQ(Take(slots, rival, true), none);
    // CanAdd and Add answer undefined even for the worker that Move has just admitted.
    EXPECT_EQ(slots.CanAdd(rival, {}), undefined);
    EXPECT_EQ(slots.Add(rival, {}), undefined);
}

TEST_F(WorkerSlotsTest, WithoutSlotsNobodyComes) {
    IEntityWorkerManager& slots = Site({});
    EXPECT_EQ(slots.MaxAmount(), 0);
    EXPECT_EQ(Take(slots, Walker({5, 0, 0})), workersMaxAmountReached);
}

TEST_F(WorkerSlotsTest, SlotsWithoutAPlaceAreTakenInTurnAndWalkedToTheEntity) {
    // Three slots, of which none has a place.
    IEntityWorkerManager& slots = Site({}, "workerPositions: [~, ~, ~]");
    std::vector<Ref<Unit>> workers;
    for (int i = 0; i < 3; ++i) {
        workers.push_back(Walker({10, 0, static_cast<float>(i) * 3}));
        ASSERT_EQ(Take(slots, workers.back()), none);
    }
    EXPECT_TRUE(slots.HasMaxAmount());
    Vector3 position;
    // Without a place the call returns false but still fills in a position, that of the building.
    EXPECT_FALSE(slots.GetOccupiedPosition(workers[0], position));
    EXPECT_EQ(position, At(site));
    // Freed and taken again, no slot is held twice.
    slots.Remove(workers[1]);
    slots.Remove(workers[0]);
    EXPECT_EQ(Take(slots, Walker({10, 0, 0})), none);
    EXPECT_EQ(Take(slots, Walker({10, 0, 0})), none);
    EXPECT_EQ(Take(slots, Walker({10, 0, 0})), workersMaxAmountReached);
    EXPECT_TRUE(StepUntil([&] { return workers[2]->IsIdle(); }, 10));
    EXPECT_LT(Engine::Distance(At(workers[2]), At(site)), 3.0F);
}

TEST_F(WorkerSlotsTest, ADestroyedWorkerLeavesItsSlot) {
    IEntityWorkerManager& slots = Site({{3, 0, 0}});
    const Ref<Unit> worker = Walker({5, 0, 0});
    ASSERT_EQ(Take(slots, worker), none);
    // The object is destroyed without a call to Remove or a death through its health, so the
    // manager has to give the slot back by itself.
    Engine::Destroy(&worker->Object());
    Step();
    EXPECT_EQ(slots.Amount(), 0);
    const Ref<Unit> next = Walker({5, 0, 0});
    EXPECT_EQ(Take(slots, next), none);
    EXPECT_EQ(SlotOf(slots, next), Vector3(3, 0, 0));
}

TEST_F(WorkerSlotsTest, ASlotOffTheForcedAreasIsLoggedAndKeepsItsPlace) {
    IEntityWorkerManager& slots =
        Site({{3, 0, 0}, {100, 0, 0}, {-3, 0, 0}}, "forcedTerrainAreas: [test/Ground]");
    EXPECT_EQ(Logged("[EntityWorkerManager] Unable to update the worker position transform as its initial "
                     "position does not comply with the forced terrain areas!"),
              1);
    // It is off the ground too, so the walk is refused; the worker keeps the slot until it leaves.
    const Ref<Unit> far = Walker({55, 0, 0});
    EXPECT_NE(Take(slots, far), none);
    EXPECT_EQ(SlotOf(slots, far), Vector3(100, 0, 0));
}

} // namespace
} // namespace Testing
