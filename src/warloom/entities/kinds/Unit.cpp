/*
 * Creates a unit, completes it at once and sends it off to its first destination. Init sets up the
 * entity, stores where the unit came from, completes it and raises the global event; only after
 * that does it turn the unit, take over the radius of the movement controller and start the first
 * move. Movement is ordered on the master instance alone, while facing and radius are set on every
 * instance.
 */
#include "warloom/entities/kinds/Unit.h"

#include "engine/collision/RigidBody.h"
#include "warloom/construction/contracts/IBuilder.h"
#include "warloom/construction/contracts/IDropOffSource.h"
#include "warloom/construction/contracts/IRallypoint.h"
#include "warloom/construction/contracts/IResourceCollector.h"
#include "warloom/entities/contracts/IUnitHealth.h"
#include "warloom/entities/contracts/InitUnitParameters.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/movement/contracts/ICarriableUnit.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementController.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/movement/contracts/IUnitCarrier.h"
#include "warloom/selection/contracts/IEntitySelection.h"

namespace Warloom {

void Unit::Describe(Engine::Class<Unit>& type) {
    type.Base<FactionEntity>();
    type.Field("spawnLookAt", &Unit::spawnLookAt);
}

void Unit::Init(IGameManager& newGameMgr, const InitUnitParameters& initParams) {
    if (!AcceptInit(newGameMgr, initParams)) {
        return;
    }
    InitEntity(initParams);
    if (auto* body = GetComponent<Engine::RigidBody>()) {
        // The body stays for collision but forces and gravity no longer move it, so it does not
        // work against the movement component.
        body->SetKinematic(true);
        body->SetUseGravity(false);
    }
    if (initParams.giveInitResources) {
        GiveToFaction(InitResources());
    }
    // Stored before completion, so whatever CompleteInit() triggers can already read them through
    // the getters. The rallypoint is also needed below for facing and for the first move.
    spawnRallypoint = initParams.rallypoint;
    creatorEntityComponent = initParams.creatorEntityComponent;
    CompleteInit();
    globalEvent->RaiseUnitInitiatedGlobal(*this);

    // A unit without a movement component or controller is still completed and announced, but it
    // skips facing, radius and the first move.
    if (IMovementComponent* movement = MovementComponent(); movement && movement->Controller()) {
        FaceSpawnDirection(*movement);
        UpdateRadius(movement->Controller()->Radius());
        SetInitialTargetPosition(initParams);
    }
    if (Selection()) {
        Selection()->PlaySFX();
    }
}

void Unit::FetchComponents() {
    // The unit's own parts are fetched before the base class fetches the common ones. The two
    // checks come last, and a unit that lacks both parts reports only the missing movement.
    dropOffSource = GetEntityComponent<IDropOffSource>();
    collectorComponent = GetEntityComponent<IResourceCollector>();
    builderComponent = GetEntityComponent<IBuilder>();
    carriableUnit = GetEntityComponent<ICarriableUnit>();
    unitHealth = FindPart<IUnitHealth>();
    FactionEntity::FetchComponents();

    if (!MovementComponent()) {
        LogError("Units must have a component that implements #Warloom::IMovementComponent' that handles "
                 "unit movement");
    } else if (!AnimatorController()) {
        LogError("Units must have a component that implements #Warloom::IAnimatorController' that handles "
                 "animation.");
    }
}

void Unit::FaceSpawnDirection(IMovementComponent& movement) {
    // The fixed look-at point wins over the rallypoint. With neither, the unit's present rotation
    // becomes the target, so it keeps the way it faces.
    if (spawnLookAt) {
        movement.UpdateRotationTarget(nullptr, spawnLookAt->Position(), false, false);
    } else if (spawnRallypoint) {
        movement.UpdateRotationTarget(nullptr, spawnRallypoint->GetEntity()->Object().Position(), true, true);
    } else {
        movement.UpdateRotationTarget(Object().Rotation(), true);
    }
}

void Unit::SetInitialTargetPosition(const InitUnitParameters& initParams) {
    // Other instances leave the first move to the master.
    if (!initParams.useGotoPosition || !WarloomHelper::IsMasterInstance()) {
        return;
    }
    // With a rallypoint, gotoPosition is not used; the rallypoint decides what the unit does.
    if (spawnRallypoint) {
        spawnRallypoint->SendAction(this, false);
    } else {
        // Not a player command, but a move-attack request within a chain, of which this unit is
        // not the source.
        move(initParams.gotoPosition, false, true, true, false);
    }
}

void Unit::move(Vector3 position, bool playerCommand, bool isMoveAttackRequest, bool inMoveAttackChain,
                bool isMoveAttackSource) {
    // Being there already ends the call without a path request.
    if (!WarloomHelper::IsMasterInstance() || mvtMgr->IsPositionReached(position, Object().Position())) {
        return;
    }
    // The flags travel with the destination, so the movement manager receives the cause of the
    // move along with it.
    MovementSource source{.playerCommand = playerCommand};
    source.isMoveAttackRequest = isMoveAttackRequest;
    source.inMoveAttackChain = inMoveAttackChain;
    source.isMoveAttackSource = isMoveAttackSource;
    mvtMgr->SetPathDestination(SingleMoveData{.source = this, .destination = position, .mvtSource = source});
}

bool Unit::CanMove(bool playerCommand) const {
    // For a player's order to a carried unit the carrier alone decides, and the unit's own
    // CanMove() is not asked. Any other case falls through to it.
    if (playerCommand && carriableUnit && carriableUnit->CurrCarrier()) {
        return carriableUnit->CurrCarrier()->AllowMovementToExitCarrier();
    }
    return CanMove();
}

IUnitSquad* Unit::Squad() {
    return WarloomHelper::GetUnitSquad(this);
}

} // namespace Warloom
