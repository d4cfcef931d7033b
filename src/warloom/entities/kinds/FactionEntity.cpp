/*
 * Fetches the parts a faction entity uses, pays out its resources and moves it between factions.
 * SetFaction tests a request and sends it on as a command, while SetFactionLocal carries a change
 * out: it disables the entity under its old faction, joins the new one and then announces the end.
 * GiveToFaction credits whichever faction holds the entity at that moment, so this order decides
 * who is paid.
 */
#include "warloom/entities/kinds/FactionEntity.h"

#include "warloom/construction/contracts/IBuildingCreator.h"
#include "warloom/construction/contracts/IBuildingManager.h"
#include "warloom/construction/contracts/IDropOffTarget.h"
#include "warloom/construction/contracts/IRallypoint.h"
#include "warloom/construction/contracts/IResourceGenerator.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/IUnitManager.h"
#include "warloom/entities/contracts/IFactionEntityHealth.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/movement/contracts/IUnitCarrier.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

void FactionEntity::Describe(Engine::Class<FactionEntity>& type) {
    type.Base<Entity>();
    type.Field("isMainEntity", &FactionEntity::isMainEntity);
    type.Field("isFactionLocked", &FactionEntity::isFactionLocked);
    type.Field("initResources", &FactionEntity::initResources);
    type.Field("disableResources", &FactionEntity::disableResources);
}

void FactionEntity::FetchComponents() {
    health = FindPart<IFactionEntityHealth>();
    // The base FetchComponents needs parts.health to be set already, which is why its call comes
    // last here.
    parts.health = health;
    rallypoint = GetEntityComponent<IRallypoint>();
    dropOffTarget = FindPart<IDropOffTarget>();
    unitCarrier = GetEntityComponent<IUnitCarrier>();
    buildingCreator = GetEntityComponent<IBuildingCreator>();
    const auto generators = FindParts<IResourceGenerator>();
    resourceGenerators.assign(generators.begin(), generators.end());
    Entity::FetchComponents();
}

void FactionEntity::JoinFaction(int newFactionID) {
    Entity::JoinFaction(newFactionID);
    // The base call goes first, so that IsFree and Slot answer for the new faction.
    factionMgr = IsFree() ? nullptr : Slot()->FactionMgr();
}

void FactionEntity::UpdateSelectionColor() {
    if (!IsFree()) {
        selectionColor = Slot()->Data().color;
    } else if (Type() == EntityType::unit) {
        selectionColor = gameMgr->GetService<IUnitManager>()->FreeUnitColor();
    } else {
        selectionColor = gameMgr->GetService<IBuildingManager>()->FreeBuildingColor();
    }
}

void FactionEntity::GiveToFaction(const std::vector<ResourceInput>& resources) const {
    if (!IsFree()) {
        gameMgr->GetService<IResourceManager>()->UpdateResource(FactionID(), resources, true);
    }
}

void FactionEntity::Disable(bool isUpgrade, bool isFactionUpdate) {
    Entity::Disable(isUpgrade, isFactionUpdate);
    // Deliberately also when the initial resources were never given: the battle counts its units this way.
    if (IsInitialized()) {
        GiveToFaction(disableResources);
    }
}

ErrorMessage FactionEntity::SetFaction(IEntity* source, int targetFactionID) {
    // Tested before the lock, so a locked entity of faction 2 that is asked to join faction 2
    // answers factionIsFriendly, not factionLocked.
    if (targetFactionID == FactionID()) {
        return ErrorMessage::factionIsFriendly;
    }
    return isFactionLocked ? ErrorMessage::factionLocked : SendFactionCommand(source, targetFactionID);
}

ErrorMessage FactionEntity::SetFactionLocal(IEntity* source, int targetFactionID) {
    const FactionUpdateArgs args{source, targetFactionID};
    FactionUpdateStart.Raise(*this, args);
    globalEvent->RaiseEntityFactionUpdateStartGlobal(*this, args);
    selectionMgr->Remove(this);
    // Must precede JoinFaction, because Disable gives out disableResources: when an initialised
    // entity goes from faction 1 to faction 2, they go to faction 1.
    Disable(false, true);

    // An ID that fails the check becomes FREE_FACTION_ID for the join, while args still carries
    // the ID as requested into the completion events.
    JoinFaction(WarloomHelper::IsValidFaction(targetFactionID) ? targetFactionID
                                                               : WarloomHelper::FREE_FACTION_ID);
    UpdateSelectionColor();
    // Raised after the join because subscribers read the new state: EntityColoredRenderer, for
    // one, repaints from the entity's slot.
    FactionUpdateComplete.Raise(*this, args);
    globalEvent->RaiseEntityFactionUpdateCompleteGlobal(*this, args);
    OnFactionUpdated();
    return ErrorMessage::none;
}

} // namespace Warloom
