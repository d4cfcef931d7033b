#include "game/GameClasses.h"
#include "support/AppTest.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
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

TEST_F(OpponentMatchTest, BothOpponentsKeepTheirBooksWhileTheyBuildAndTrain) {
    for (int minute = 1; minute <= 6; ++minute) {
        Wait(60);
        EXPECT_EQ(CheckNPCLedgers(*match), std::vector<std::string>()) << "after " << minute << " min";
    }
    EXPECT_GT(Slot(Hard).FactionMgr()->Buildings().size(), 3U);
    EXPECT_GT(Slot(Easy).FactionMgr()->Buildings().size(), 3U);
}

TEST_F(OpponentMatchTest, AnOpponentEliminatedInMidWorkLeavesTheMatchRunning) {
    // Wait for a moment when the easy opponent has a ghost out and a unit in production.
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto [placements, pending] = UnderWay(Easy);
            return placements > 0 && pending > 0;
        },
        600));
    const int hardUnits = static_cast<int>(Slot(Hard).FactionMgr()->Units().size());

    for (const Ref<IFactionEntity>& main : Slot(Easy).FactionMgr()->MainEntities()) {
        main->Health()->Add({-1'000'000, nullptr});
    }
    Wait(1);
    EXPECT_EQ(Slot(Easy).State(), FactionSlotState::eliminated);
    EXPECT_EQ(Slot(Hard).State(), FactionSlotState::active);

    Wait(120);
    EXPECT_EQ(match->State(), GameStateType::running);
    EXPECT_EQ(CheckNPCLedgers(*match), std::vector<std::string>());
    // The survivor goes on with its own work.
    EXPECT_GT(static_cast<int>(Slot(Hard).FactionMgr()->Units().size()), hardUnits);
}

} // namespace
} // namespace Testing
