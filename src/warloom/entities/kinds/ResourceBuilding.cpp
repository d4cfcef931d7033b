/*
 * Makes a building act as a deposit from the end of its construction until that deposit is dead.
 * Completion checks the resource type and the resource health, subscribes to the death of the
 * deposit and announces the resource globally. When the deposit dies, the handler destroys the
 * building through its own health part, so two separate health parts work together here.
 */
#include "warloom/entities/kinds/ResourceBuilding.h"

#include "warloom/construction/contracts/IBuildingPlacer.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IBuildingHealth.h"
#include "warloom/entities/contracts/IResourceHealth.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {

void ResourceBuilding::Describe(Engine::Class<ResourceBuilding>& type) {
    type.Base<Building>();
    type.Field("resourceType", &ResourceBuilding::resourceType);
    type.Field("autoCollect", &ResourceBuilding::autoCollect);
    type.Field("collectionAudio", &ResourceBuilding::collectionAudio);
}

void ResourceBuilding::Init(IGameManager& newGameMgr, const InitResourceParameters& /*initParams*/) {
    // Only the logger is taken from the game manager; nothing else is set up and no event is
    // raised.
    logger = newGameMgr.GetService<IGameLoggingService>();
    LogError("A resource building must be created as a building, not as a resource!");
}

bool ResourceBuilding::CanCollectOutsideBorder() const {
    // The rule for placing the building also decides this, and without a placer the answer is
    // false.
    return PlacerComponent() && PlacerComponent()->CanPlaceOutsideBorder();
}

void ResourceBuilding::FetchComponents() {
    // Both resource parts are looked up before the base class fetches the building's own.
    resourceHealth = FindPart<IResourceHealth>();
    resourceWorkerMgr = FindPart<IResourceWorkerManager>();
    Building::FetchComponents();
    if (!resourceWorkerMgr) {
        LogError("Resource object must have a component that extends IEntityWorkerManager interface attached "
                 "to it!");
    }
}

void ResourceBuilding::OnConstructionComplete() {
    // Type and health are both needed before the building counts as a resource; if either is
    // missing, an error is logged and neither the subscription nor the announcement happens.
    if (!resourceType) {
        logger->LogError(Format("[{0}] The 'Resource Type' field must be assigned!", ClassName()), this);
    } else if (!resourceHealth) {
        LogError("An entity health component that extends IResourceHealth must be attached to the entity!");
    } else {
        resourceHealth->EntityDead.Subscribe(this, &ResourceBuilding::HandleResourceDead);
        globalEvent->RaiseResourceInitiatedGlobal(*this);
    }
}

void ResourceBuilding::HandleResourceDead(IEntity& /*entity*/, const DeadEventArgs& args) {
    // Unsubscribing first means that destroying the building cannot lead back into this handler.
    resourceHealth->EntityDead.Unsubscribe(this, &ResourceBuilding::HandleResourceDead);
    if (GetBuildingHealth()) {
        // The upgrade flag and the source of the deposit's death are passed on, so the building
        // falls for the same cause.
        GetBuildingHealth()->DestroyLocal(args.isUpgrade, args.source);
    }
}

} // namespace Warloom
