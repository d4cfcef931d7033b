/*
 * Runs a match between two computer opponents and checks the bookkeeping behind it. SetUp loads
 * the scene, looks up the match manager and takes one step; the helpers then reach a faction's
 * slot and its opponent through that manager. One test removes the easy opponent while it has a
 * ghost and a unit under way, then watches the hard one carry on. The other upsets a reservation
 * on purpose, to show that CheckNPCLedgers, whose empty answer the first test relies on, does
 * report a mismatch.
 */
#include "game/GameClasses.h"
#include "support/AppTest.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/opponent/NPCBuildingPlacer.h"
#include "warloom/opponent/NPCLedger.h"
#include "warloom/opponent/NPCUnitCreator.h"

namespace Testing {
namespace {

using namespace Warloom;

/// The skirmish map played by its two opponents alone: the hard one is faction 0, the easy one faction 1.
class OpponentMatchTest : public AppTest {
protected:
    static constexpr int Hard = 0;
    static constexpr int Easy = 1;

    void Register(Engine::ClassRegistry& classes) override { Game::RegisterAllClasses(classes); }
    void SetUp() override {
        LoadScene("skirmish_watch");
        match = &Find<IGameManager>("Match");
        Step();
    }

    IFactionSlot& Slot(int faction) { return *Ref(match->GetFactionSlot(faction)); }
    INPCManager& Opponent(int faction) { return *Ref(Slot(faction).CurrentNPCMgr()); }
    /// Ghosts that its placer has queued, and units that its regulators count as in production.
    std::pair<int, int> UnderWay(int faction) {
        INPCManager& npc = Opponent(faction);
        // The two counts come from different components: ghosts from the placer's default handler,
        // units from the sum over the creator's regulators. One queued ghost and regulators with 2
        // and 1 pending give {1, 3}.
        const int placements = As<NPCBuildingPlacer>(npc.GetNPCComponent<INPCBuildingPlacer>())
                                   ->DefaultPlacementHandler()
                                   .Count();
        int pending = 0;
        for (const NPCUnitRegulator* regulator :
             As<NPCUnitCreator>(npc.GetNPCComponent<INPCUnitCreator>())->Regulators()) {
            pending += regulator->CurrPendingAmount();
        }
        return {placements, pending};
    }

    Ref<IGameManager> match;
};

TEST_F(OpponentMatchTest, AnOpponentEliminatedInMidWorkLeavesTheMatchRunning) {
    // When the easy opponent has a ghost out, it is also asked for a worker, which it can pay for.
    ASSERT_TRUE(StepUntil([&] { return UnderWay(Easy).first > 0; }, 300));
    auto& resources = *match->GetService<IResourceManager>();
    resources.SetResource(Easy, ResourceInput{resources.TryGetResourceTypeWithKey("ore"), {1000}});
    int created = 0;
    Opponent(Easy).GetNPCComponent<INPCUnitCreator>()->OnCreateUnitRequest("worker", 1, created);
    // Both kinds of work must be open at the moment of elimination. Without these two checks the
    // test could pass with nothing left to clean up.
    ASSERT_GT(UnderWay(Easy).first, 0);
    ASSERT_GT(UnderWay(Easy).second, 0);
    Engine::Tracked listener;
    int hardWork = 0; // What the survivor trains and builds.
    auto& events = *match->GetService<IGlobalEventPublisher>();
    // Subscribed only now, so work from before the elimination is not counted. The comparison adds
    // 1 for faction 0 and 0 for the other.
    events.UnitInitiatedGlobal.Subscribe(&listener,
                                         [&](IUnit& unit) { hardWork += unit.FactionID() == Hard; });
    events.BuildingBuiltGlobal.Subscribe(
        &listener, [&](IBuilding& building) { hardWork += building.FactionID() == Hard; });

    for (const Ref<IFactionEntity>& main : Slot(Easy).FactionMgr()->MainEntities()) {
        main->Health()->Add({-1'000'000, nullptr});
    }
    Wait(1);
    EXPECT_EQ(Slot(Easy).State(), FactionSlotState::eliminated);
    EXPECT_EQ(Slot(Hard).State(), FactionSlotState::active);

    // A long run gives leftovers of the eliminated faction time to show up as ledger problems, and
    // the survivor time to finish something.
    Wait(120);
    EXPECT_EQ(match->State(), GameStateType::running);
    EXPECT_EQ(CheckNPCLedgers(*match), std::vector<std::string>());
    EXPECT_GT(hardWork, 0) << "the survivor goes on with its own work";
}

TEST_F(OpponentMatchTest, TheLedgerNamesWhatNoTaskOrPlacementHoldsBack) {
    Wait(30);
    // The ledgers must agree first, so that the single problem found below can only come from the
    // stray 50 ore.
    ASSERT_EQ(CheckNPCLedgers(*match), std::vector<std::string>());
    auto& resources = *match->GetService<IResourceManager>();
    const std::vector<ResourceInput> stray{{resources.TryGetResourceTypeWithKey("ore"), {50}}};
    resources.UpdateReserveResources(stray, Easy);
    const std::vector<std::string> problems = CheckNPCLedgers(*match);
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_TRUE(problems[0].starts_with("[Faction 1] ore: ")) << problems[0];
    // Releases the same vector that was reserved, so the two calls cancel out exactly.
    resources.ReleaseResources(stray, Easy);
    EXPECT_EQ(CheckNPCLedgers(*match), std::vector<std::string>());
}

} // namespace
} // namespace Testing
