/*
 * Drives the capacity manager, which answers a shortage of population room by having settlers
 * created. The tests change the stock or raise placement events by hand, then look at the number
 * of settlers, the capacity and the manager's active state. Quartermaster closes the loop in one
 * of them: a settler that lacks room leads to a resource request, which goes back to the capacity
 * manager that wanted the settler.
 */
#include "warloom/opponent/NPCCapacityResourceManager.h"
#include "warloom/opponent/OpponentTest.h"
#include "warloom/opponent/contracts/INPCResourceManager.h"

namespace Testing {
namespace {

/// Answers a missing resource by asking every capacity manager for more, as the resource manager does.
class Quartermaster final : public NPCComponentBase, public virtual INPCResourceManager {
public:
    static void Describe(Engine::Class<Quartermaster>& type) { type.Base<NPCComponentBase>(); }
    const std::type_info& ComponentKey() const override { return typeid(INPCResourceManager); }

    bool OnIncreaseMissingResourceRequest(std::span<const ResourceInput> /*requiredResources*/) override {
        ++requests;
        // `depth` counts the calls still open on the stack. If the capacity manager took up a
        // request that came back to it, this method would be entered again and `deepest` would
        // reach 2.
        deepest = std::max(deepest, ++depth);
        bool isRequested = false;
        for (INPCCapacityResourceManager* manager :
             npcMgr->GetNPCComponentSet<INPCCapacityResourceManager>()) {
            // The call stands left of the ||, so every manager is asked even after one has agreed;
            // the other way round, the first success would skip the rest.
            isRequested = manager->OnIncreaseCapacityRequest() || isRequested;
        }
        --depth;
        return isRequested;
    }

    int requests = 0;
    int depth = 0;
    int deepest = 0;
};

class OpponentCapacityTest : public OpponentTest {
protected:
    void Register(Engine::ClassRegistry& classes) override {
        OpponentTest::Register(classes);
        classes.Add<Quartermaster>();
    }
    void Start(std::string_view more = {}) {
        // The ~ is a null entry, put there to draw the complaint about invalid elements while the
        // settler beside it stays usable. `more` follows a closing brace and so has to begin with
        // a comma.
        StartOpponent(
            Format("{0}, NPCCapacityResourceManager: {{capacityResource: {{allTypes: test/Population}}, "
                   "factionEntities: [test/Settler, ~], reloadRange: 0.5, "
                   "targetCapacityRange: [30, 31]}} {1}",
                   Production, more));
    }
    NPCCapacityResourceManager& Manager() {
        return *Ref(Opponent().GetComponent<NPCCapacityResourceManager>());
    }
};

TEST_F(OpponentCapacityTest, AsksForRoomWhenTooLittleIsFreeUntilItHasEnough) {
    Start();
    EXPECT_EQ(Logged("'Faction Entities' list has some unassigned or invalid elements."), 1);
    Castle({0, 0, 0});
    Build("Camp", {8, 0, 0});
    SetGold(100);
    Wait(2);
    EXPECT_EQ(Units("settler"), 0) << "17 slots are free";

    Stock("population").UpdateAmount({18, 0});
    // No step lies between, so the manager wakes within the stock update itself.
    EXPECT_TRUE(Manager().IsActive());
    Wait(3);
    EXPECT_EQ(Units("settler"), 1);
    EXPECT_EQ(Stock("population").Capacity(), 25);
    EXPECT_FALSE(Manager().IsActive()) << "its request succeeded";

    // At its target capacity it asks for nothing, however full it is.
    Stock("population").UpdateAmount({0, 10});
    // The capacity is now 25 + 10 = 35, above the target of 30 or 31, and the amount is raised to
    // the same 35, so no room is left at all.
    Stock("population").UpdateAmount({35 - Stock("population").Amount(), 0});
    Wait(3);
    EXPECT_EQ(Units("settler"), 1);
    EXPECT_TRUE(Manager().IsTargetCapacityReached());
}

TEST_F(OpponentCapacityTest, ACandidateThatNeedsRoomItselfDoesNotAskForItWithoutEnd) {
    Start(", Quartermaster: {}");

    Castle({0, 0, 0});
    Build("Camp", {8, 0, 0});
    SetGold(100);
    Stock("population").UpdateAmount({20, 0});
    Wait(1);

    // The settler's own lack of room comes back to the capacity manager, which refuses the nested request.
    const auto& quartermaster = *Ref(Opponent().GetComponent<Quartermaster>());
    // A lower bound, since the manager may try more than once within the second; the depth below
    // is what must be exact.
    EXPECT_GE(quartermaster.requests, 1);
    EXPECT_EQ(quartermaster.deepest, 1) << "the capacity manager refuses the request that comes back to it";
    EXPECT_EQ(Units("settler"), 0);
}

TEST_F(OpponentCapacityTest, RoomBeingPlacedCountsFromTheStartOfItsPlacementToItsStop) {
    Start();
    const Ref<Building> castle = Castle({0, 0, 0});
    const Ref<Building> foreign = Castle({20, 0, 0}, Player);
    // The events are raised by hand on castles that already stand, so just the bookkeeping is
    // tested. The player's castle must not count: the sum is 20, not 40.
    Bus().BuildingPlacementStartGlobal.Raise(*castle);
    Bus().BuildingPlacementStartGlobal.Raise(*foreign);
    EXPECT_EQ(Manager().PendingCapacity(), 20);
    Bus().BuildingPlacementStopGlobal.Raise(*castle);
    Bus().BuildingBuiltGlobal.Raise(*castle);
    // A second stop for the same castle must not subtract its 20 again and leave -20.
    Bus().BuildingPlacementStopGlobal.Raise(*castle);
    EXPECT_EQ(Manager().PendingCapacity(), 0);
}

TEST_F(OpponentCapacityTest, AResourceWithoutCapacityIsReportedAndLeavesNothingToUndo) {
    // Calls StartOpponent directly because Start fixes the resource to population, and this test
    // needs one without a capacity.
    StartOpponent(std::string(Production) +
                  ", NPCCapacityResourceManager: {capacityResource: {allTypes: test/Gold}, factionEntities: "
                  "[test/Settler]}");
    Castle({0, 0, 0});
    Build("Camp", {8, 0, 0});
    SetGold(100);
    Stock("population").UpdateAmount({19, 0});
    Wait(2);
    EXPECT_EQ(Logged("] Resource 'gold' Must be a capacity resource to be handled by this component!"), 1);
    EXPECT_EQ(Units("settler"), 0);

    // Defeat removes the opponent's manager, which has to work even though this component turned
    // its resource down.
    Match().OnFactionDefeated(Rival);
    Step();
    EXPECT_EQ(Match().GetFactionSlot(Rival)->CurrentNPCMgr(), nullptr);
}

} // namespace
} // namespace Testing
