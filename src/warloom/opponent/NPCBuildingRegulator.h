#pragma once

#include "warloom/construction/placement/BuildingPlaceAroundData.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/match/contracts/FactionTypeInfo.h"
#include "warloom/opponent/NPCRegulator.h"
#include "warloom/opponent/contracts/NPCType.h"

namespace Warloom {

struct NPCLedger;

/// How many of one building an opponent keeps round each centre, and where it places them.
class NPCBuildingRegulatorData final : public NPCRegulatorData {
public:
    static void Describe(Engine::Class<NPCBuildingRegulatorData>& type);

    [[nodiscard]] bool RegulatePerBuildingCenter() const { return regulatePerBuildingCenter; }
    [[nodiscard]] const std::vector<BuildingPlaceAroundData>& AllPlaceAroundData() const {
        return placeAround;
    }
    [[nodiscard]] bool ForcePlaceAround() const { return forcePlaceAround; }
    [[nodiscard]] bool CanRotate() const { return canRotate; }

private:
    bool regulatePerBuildingCenter = true;
    std::vector<BuildingPlaceAroundData> placeAround; ///< Tried in order.
    bool forcePlaceAround = false;
    bool canRotate = false;
};

/// On a building template: the regulator data that an opponent uses for it, by faction type and opponent
/// type.
class NPCBuildingRegulatorDataInput final : public Engine::Component {
public:
    static void Describe(Engine::Class<NPCBuildingRegulatorDataInput>& type);

    /// That of the first element whose pickers take both types, else the one for all types.
    [[nodiscard]] NPCBuildingRegulatorData* GetFiltered(const FactionTypeInfo* factionType,
                                                        const NPCType* npcType) const;

private:
    struct InputElement {
        static void Describe(Engine::Class<InputElement>& type);

        Ref<NPCBuildingRegulatorData> regulatorData;
        FactionTypeTargetPicker factionTypes;
        NPCTypeTargetPicker npcTypes;
    };

    Ref<NPCBuildingRegulatorData> allTypes;
    std::vector<InputElement> typeSpecific;
};

/// Counts an opponent's buildings of one template round one centre, with the placements of it under way.
class NPCBuildingRegulator final : public NPCRegulator<IBuilding> {
public:
    NPCBuildingRegulator(const NPCBuildingRegulatorData& data, IBuilding& buildingTemplate,
                         IGameManager& gameMgr, INPCManager& npcMgr, IBuilding* buildingCenter);

    [[nodiscard]] const NPCBuildingRegulatorData& Data() const { return *data; }
    [[nodiscard]] IBuilding* BuildingCenter() const { return buildingCenter.Get(); }
    /// Reports a pending count that is not that of the ghosts it counts, and a counted ghost that is in no
    /// queue.
    void Audit(NPCLedger& ledger, std::span<IBuilding* const> queuedGhosts) const;

private:
    void OnDisabled() override;
    [[nodiscard]] bool CanPendingInstanceBeRegulated(const IEntity* entity) const override;
    [[nodiscard]] bool CanInstanceBeRegulated(const IEntity* entity) const override;
    [[nodiscard]] bool CanBuildingBeRegulated(const IBuilding& building) const;

    /// A placement that started before it existed is not among them, and its stop changes nothing.
    void HandlePlacementStart(IBuilding& building);
    void HandlePlacementStop(IBuilding& building);
    void HandleBuildingPlaced(IBuilding& building);

    Ref<const NPCBuildingRegulatorData> data;
    Ref<IBuilding> buildingCenter;
    std::vector<Ref<IBuilding>> countedPending; ///< The ghosts that it counts as pending.
};

} // namespace Warloom
