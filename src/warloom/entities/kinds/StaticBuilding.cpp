/*
 * Sets up scenery as a faction's building without the steps that a full entity goes through. Init
 * copies the parameters, looks up the faction slot, decides whether the place is valid and raises
 * the events for initiation and completion in one go. The remaining getters derive their answers
 * from the slot or from the category text.
 */
#include "warloom/entities/kinds/StaticBuilding.h"

#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {

void StaticBuilding::Describe(Engine::Class<StaticBuilding>& type) {
    type.Base<Engine::Component>();
    type.Field("code", &StaticBuilding::code);
    type.Field("category", &StaticBuilding::category);
    type.Field("enforceInBorder", &StaticBuilding::enforceInBorder);
}

void StaticBuilding::Init(IGameManager& gameMgr, const InitBuildingParameters& initParams) {
    factionID = initParams.factionID;
    isFree = initParams.free;
    slot = gameMgr.GetFactionSlot(factionID);
    currentCenter = initParams.buildingCenter;
    // With no centre and enforceInBorder true this is false and an error is logged; with
    // enforceInBorder false the missing centre is accepted.
    isInitialized = currentCenter || !enforceInBorder;
    if (!isInitialized) {
        gameMgr.GetService<IGameLoggingService>()->LogError(
            "[StaticBuilding] Static building does not have a valid building center (building with a IBorder "
            "component attached to it) assigned! Make sure it is initialized within the boundaries of its "
            "faction's territories.",
            this);
    } else if (!isFree) {
        // A free building skips all three events although it counts as initialised. For the
        // others, initiation is told locally, then globally, and completion comes last.
        EntityInitiated.Raise(*this);
        gameMgr.GetService<IGlobalEventPublisher>()->RaiseEntityInitiatedGlobal(*this);
        BuildingBuilt.Raise(*this);
    }
}

const std::vector<std::string>& StaticBuilding::Category() const {
    // The text is split on first use and the list kept, so "a,b" gives two entries and later calls
    // return the same vector.
    if (categories.empty()) {
        categories = Engine::Split(category, ',');
    }
    return categories;
}

IFactionManager* StaticBuilding::FactionMgr() const {
    // Null both before Init and for a faction without a slot.
    return slot ? slot->FactionMgr() : nullptr;
}

Color StaticBuilding::SelectionColor() const {
    return slot ? slot->Data().color : Color::Clear;
}

const std::vector<ResourceInput>& StaticBuilding::InitResources() const {
    // The reference is to a shared empty list, so it stays valid after the building is gone.
    return None<std::vector<ResourceInput>>;
}

} // namespace Warloom
