#pragma once

#include "game/app/ShellTest.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IResource.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"

namespace Warloom {
struct InitBuildingParameters;
} // namespace Warloom

namespace Testing {

using namespace Warloom;

/// A test on the game's own skirmish map, which it drives through commands. The local player is faction 0,
/// in the south-west.
class SkirmishTest : public ShellTest {
protected:
    static constexpr int Player = 0;

    void SetUp() override;
    /// Loads the map, or the scene that `yaml` builds on it, and finds its match.
    void StartSkirmish(std::string_view yaml = {});

    IGameManager& Match() { return *match; }
    template <class T> T& Service() { return *Ref<T>(match->GetService<T>()); }
    IFactionManager& Faction(int faction = Player) { return *match->GetFactionSlot(faction)->FactionMgr(); }

    /// The faction's entities of that code, the oldest first.
    std::vector<Ref<IFactionEntity>> Owned(std::string_view code, int faction = Player);
    /// The faction's units of that code, the oldest first.
    std::vector<Ref<IUnit>> Units(std::string_view code, int faction = Player);
    /// Its first building of that code.
    IBuilding& BuildingOf(std::string_view code, int faction = Player);
    /// The resources of a type by their distance from `near`, the nearest first.
    std::vector<Ref<IResource>> Resources(std::string_view typeKey, Vector3 near);
    ResourceTypeInfo* Type(std::string_view key) {
        return Service<IResourceManager>().TryGetResourceTypeWithKey(key);
    }
    /// A copy of a template of the map, put up at once for the faction.
    IBuilding& Build(std::string_view name, Vector3 position, int faction = Player);
    /// The same, placed at 1 health and left for the faction's workers to build.
    IBuilding& Place(std::string_view name, Vector3 position, int faction = Player);
    /// A unit of that template of the map, for the faction.
    IUnit& Spawn(std::string_view name, Vector3 position, int faction = Player);
    /// How much of a type the faction has.
    int Stock(std::string_view key, int faction = Player);
    void SetStock(std::string_view key, int amount, int faction = Player);
    /// What the faction has of a type, and has set aside for tasks: amount, capacity, reserved amount and
    /// reserved capacity.
    std::array<int, 4> Ledger(std::string_view key, int faction = Player);

    Ref<IGameManager> match;

private:
    IBuilding& Put(std::string_view name, Vector3 position, const InitBuildingParameters& parameters);
};

} // namespace Testing
