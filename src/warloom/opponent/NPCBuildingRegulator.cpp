/*
 * Chooses the regulator data for a template and keeps count of the buildings and pending
 * placements that belong to one centre. A regulator first takes in the faction's present
 * buildings, then follows the global placement events until it is disabled. Start and stop events
 * change the pending amount through countedPending, which lets Audit compare the two.
 */
#include "warloom/opponent/NPCBuildingRegulator.h"

#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/IBuildingPlacer.h"
#include "warloom/opponent/NPCLedger.h"

namespace Warloom {

void NPCBuildingRegulatorData::Describe(Engine::Class<NPCBuildingRegulatorData>& type) {
    type.Base<NPCRegulatorData>();
    type.Field("regulatePerBuildingCenter", &NPCBuildingRegulatorData::regulatePerBuildingCenter);
    type.Field("placeAround", &NPCBuildingRegulatorData::placeAround);
    type.Field("forcePlaceAround", &NPCBuildingRegulatorData::forcePlaceAround);
    type.Field("canRotate", &NPCBuildingRegulatorData::canRotate);
}

void NPCBuildingRegulatorDataInput::InputElement::Describe(Engine::Class<InputElement>& type) {
    type.Field("regulatorData", &InputElement::regulatorData);
    type.Field("factionTypes", &InputElement::factionTypes);
    type.Field("npcTypes", &InputElement::npcTypes);
}

void NPCBuildingRegulatorDataInput::Describe(Engine::Class<NPCBuildingRegulatorDataInput>& type) {
    type.Base<Engine::Component>();
    type.Field("allTypes", &NPCBuildingRegulatorDataInput::allTypes);
    type.Field("typeSpecific", &NPCBuildingRegulatorDataInput::typeSpecific);
}

NPCBuildingRegulatorData* NPCBuildingRegulatorDataInput::GetFiltered(const FactionTypeInfo* factionType,
                                                                     const NPCType* npcType) const {
    // Order matters, since the first match wins: if elements 0 and 1 both accept the pair, element
    // 0 is used. A matching element without data returns null and does not fall back to allTypes.
    for (const InputElement& element : typeSpecific) {
        if (element.factionTypes.IsValidTarget(factionType) && element.npcTypes.IsValidTarget(npcType)) {
            return element.regulatorData;
        }
    }
    return allTypes;
}

NPCBuildingRegulator::NPCBuildingRegulator(const NPCBuildingRegulatorData& data, IBuilding& buildingTemplate,
                                           IGameManager& gameMgr, INPCManager& npcMgr,
                                           IBuilding* buildingCenter)
    : NPCRegulator(data, buildingTemplate, gameMgr, npcMgr), data(&data), buildingCenter(buildingCenter) {
    // Walks a copy, so a change to the faction's list during the loop cannot invalidate the
    // iteration. It runs in the body because data and buildingCenter, which this class's checks
    // read, are set by then.
    for (const Ref<IBuilding>& building : std::vector(factionMgr->Buildings())) {
        AddExisting(building.Get());
    }
    globalEvent->BuildingPlacementStartGlobal.Subscribe(this, &NPCBuildingRegulator::HandlePlacementStart);
    globalEvent->BuildingPlacementStopGlobal.Subscribe(this, &NPCBuildingRegulator::HandlePlacementStop);
    globalEvent->BuildingPlacedGlobal.Subscribe(this, &NPCBuildingRegulator::HandleBuildingPlaced);
}

void NPCBuildingRegulator::OnDisabled() {
    globalEvent->BuildingPlacementStartGlobal.Unsubscribe(this, &NPCBuildingRegulator::HandlePlacementStart);
    globalEvent->BuildingPlacementStopGlobal.Unsubscribe(this, &NPCBuildingRegulator::HandlePlacementStop);
    globalEvent->BuildingPlacedGlobal.Unsubscribe(this, &NPCBuildingRegulator::HandleBuildingPlaced);
}

// The placement events are global and also report other factions' ghosts, hence the faction check
// here.
bool NPCBuildingRegulator::CanPendingInstanceBeRegulated(const IEntity* entity) const {
    const auto* building = As<IBuilding>(entity);
    return NPCRegulator::CanPendingInstanceBeRegulated(entity) && building &&
           WarloomHelper::IsSameFaction(factionMgr.Get(), entity) && CanBuildingBeRegulated(*building);
}

bool NPCBuildingRegulator::CanInstanceBeRegulated(const IEntity* entity) const {
    const auto* building = As<IBuilding>(entity);
    return NPCRegulator::CanInstanceBeRegulated(entity) && building && CanBuildingBeRegulated(*building);
}

// With regulation per centre, a building inside centre A's border counts for A's regulator and not
// for B's. One outside any border passes only if its placer allows that, and then it passes for
// the regulator of each centre.
bool NPCBuildingRegulator::CanBuildingBeRegulated(const IBuilding& building) const {
    if (!data->RegulatePerBuildingCenter()) {
        return true;
    }
    const IBorder* center = building.CurrentCenter();
    const IBuildingPlacer* placer = building.PlacerComponent();
    if (!Engine::Exists(center)) {
        return placer && placer->CanPlaceOutsideBorder();
    }
    return center->GetBuilding() == buildingCenter.Get();
}

void NPCBuildingRegulator::Audit(NPCLedger& ledger, std::span<IBuilding* const> queuedGhosts) const {
    const std::string who = Format("[Faction {0}] {1}", factionMgr->FactionID(), Code());
    // Compares by value whatever the signedness, so a pending amount of -1 never equals a size.
    // Two pending with one counted ghost gives one report.
    if (std::cmp_not_equal(countedPending.size(), CurrPendingAmount())) {
        ledger.Report(Format("{0}: {1} pending, but {2} counted ghosts", who, CurrPendingAmount(),
                             countedPending.size()));
    }
    for (const Ref<IBuilding>& ghost : countedPending) {
        if (!Engine::Exists(ghost.Get()) ||
            std::ranges::find(queuedGhosts, ghost.Get()) == queuedGhosts.end()) {
            ledger.Report(Format("{0}: counts a ghost that is in no placement queue", who));
        }
    }
}

void NPCBuildingRegulator::HandlePlacementStart(IBuilding& building) {
    // A ghost is counted once: a repeated start for it finds it in the list and leaves the amount
    // alone.
    if (CanPendingInstanceBeRegulated(&building) &&
        std::find(countedPending.begin(), countedPending.end(), &building) == countedPending.end()) {
        countedPending.emplace_back(&building);
        RaiseAmountUpdated(0, 1);
    }
}

void NPCBuildingRegulator::HandlePlacementStop(IBuilding& building) {
    // Goes by the list and does not repeat the check made at the start, because the ghost's centre
    // may have changed since. A start and its stop thus add 1 and take 1 away, while a stop for an
    // uncounted ghost does nothing.
    if (std::erase(countedPending, &building) > 0) {
        RaiseAmountUpdated(0, -1);
    }
}

void NPCBuildingRegulator::HandleBuildingPlaced(IBuilding& building) {
    // Leaves countedPending alone; a ghost is taken out of it only by its stop event.
    AddNewlyCreated(&building);
}

} // namespace Warloom
