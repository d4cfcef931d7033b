/*
 * Brings a collectable deposit into the game and reports it once it is ready. Init accepts the
 * parameters, sets up the entity, checks the resource type, completes and only then raises the
 * global event. Faction changes pass through a request that is sent as a command and a local step
 * that applies it.
 */
#include "warloom/entities/kinds/Resource.h"

#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IResourceHealth.h"
#include "warloom/entities/contracts/InitResourceParameters.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/selection/contracts/IEntitySelectionMarker.h"

namespace Warloom {

// Nothing else in the class assigns these fields, so their values are either the defaults or what
// is set through this description.
void Resource::Describe(Engine::Class<Resource>& type) {
    type.Base<Entity>();
    type.Field("resourceType", &Resource::resourceType);
    type.Field("canCollect", &Resource::canCollect);
    type.Field("canCollectOutsideBorder", &Resource::canCollectOutsideBorder);
    type.Field("autoCollect", &Resource::autoCollect);
    type.Field("mainColor", &Resource::mainColor);
}

void Resource::Init(IGameManager& newGameMgr, const InitResourceParameters& initParams) {
    if (!AcceptInit(newGameMgr, initParams)) {
        return;
    }
    InitEntity(initParams);
    // A deposit without a type stops here: it is never completed and no global event announces it.
    if (!resourceType) {
        LogError("The 'Resource Type' field must be assigned!");
        return;
    }
    if (SelectionMarker()) {
        SelectionMarker()->Disable();
    }
    CompleteInit();
    globalEvent->RaiseResourceInitiatedGlobal(*this);
}

void Resource::FetchComponents() {
    // The health part also goes into the shared parts before the base class fetches its own.
    resourceHealth = FindPart<IResourceHealth>();
    parts.health = resourceHealth;
    resourceWorkerMgr = FindPart<IResourceWorkerManager>();
    Entity::FetchComponents();
    if (!resourceWorkerMgr) {
        LogError("Resource object must have a component that extends IEntityWorkerManager interface attached "
                 "to it!");
    }
}

ErrorMessage Resource::SetFaction(IEntity* source, int targetFactionID) {
    // Asking for the faction it already has, say 2 while FactionID() is 2, returns an error and
    // sends no command.
    return targetFactionID == FactionID() ? ErrorMessage::factionIsFriendly
                                          : SendFactionCommand(source, targetFactionID);
}

ErrorMessage Resource::SetFactionLocal(IEntity* source, int targetFactionID) {
    // The faction is joined before the event goes out, so subscribers already see the new one.
    JoinFaction(targetFactionID);
    FactionUpdateComplete.Raise(*this, {source, targetFactionID});
    return ErrorMessage::none;
}

} // namespace Warloom
