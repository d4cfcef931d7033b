#pragma once

#include "warloom/MatchTest.h"
#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/opponent/NPCUnitRegulator.h"
#include "warloom/opponent/contracts/INPCManager.h"
#include "warloom/opponent/contracts/INPCUnitCreator.h"

namespace Testing {

/// A match in which the rival is played by an opponent whose manager holds `brain`: components as YAML, and
/// children. Its units are test/Grunt (a dummy that takes a population slot) made at test/Barracks for 10
/// gold (test/Settler, at test/Camp, adds 5 slots) in a second; test/Castle, a centre with a border of 10,
/// gives 20 population slots. The regulator data test/Steady has a minimum and pending limit of 1, a maximum
/// of 10, a ratio of 0.15, and makes one unit every half second.
class OpponentTest : public MatchTest {
protected:
    void SetUp() override;

    void StartOpponent(std::string_view brain, std::string_view children = {});
    INPCManager& Opponent() { return *Ref(Match().GetFactionSlot(Rival)->CurrentNPCMgr()); }
    template <class T> T& Component() { return *Ref(Opponent().GetNPCComponent<T>()); }
    NPCUnitRegulator& Regulator(std::string_view code = "grunt") {
        return *Ref(Component<INPCUnitCreator>().GetActiveUnitRegulator(code));
    }

    /// Built at once, and it gives its faction its initial resources.
    Ref<Building> Build(std::string_view name, Vector3 at, std::string_view components = {},
                        int faction = Rival);
    Ref<Building> Barracks(Vector3 at, std::string_view more = {}) { return Build("Barracks", at, more); }
    Ref<Building> Castle(Vector3 at, int faction = Rival) { return Build("Castle", at, {}, faction); }
    IFactionResourceHandler& Stock(std::string_view key, int faction = Rival);
    void SetGold(int amount, int faction = Rival);
    [[nodiscard]] int Units(std::string_view code = "grunt", int faction = Rival);

    /// The usual components of a manager that makes grunts.
    static constexpr std::string_view Production = "NPCEventPublisher: {}, NPCEntityComponentTracker: {}, "
                                                   "NPCUnitCreator: {logEvents: true, defaultRegulatorData: "
                                                   "test/Steady, independentUnits: [test/Grunt], "
                                                   "populationResource: {allTypes: test/Population}}";

    /// Further faction slots of the next match, after the player's and the rival's: "{data: {...}}, ...".
    std::string moreSlots;

private:
    int opponents = 0;
};

} // namespace Testing
