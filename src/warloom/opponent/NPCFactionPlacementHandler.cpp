/*
 * Places the buildings of an opponent faction without a player: the ghost at the head of the queue
 * circles a chosen entity, steps outwards from time to time and is completed at the first spot
 * that passes the placer's test after a delay. OnStart picks the first place-around rule,
 * OnActiveUpdate moves the ghost and falls back to the next rule when it strays too far, and Stop
 * ends the attempt when no rule is left. currentPlaceAroundPosition is the centre of the circle
 * and is shared by these steps. A routine started with the first placement corrects the ghost's
 * height at intervals until no placement is active.
 */
#include "warloom/opponent/NPCFactionPlacementHandler.h"

#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/construction/contracts/IBuildingPlacer.h"
#include "warloom/construction/contracts/IGridPlacementHandler.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Space.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/opponent/contracts/INPCBuildingPlacer.h"
#include "warloom/opponent/contracts/INPCManager.h"
#include "warloom/opponent/contracts/INPCResourceManager.h"

namespace Warloom {

void NPCFactionPlacementHandler::Describe(Engine::Class<NPCFactionPlacementHandler>& type) {
    type.Field("placementDelayRange", &NPCFactionPlacementHandler::placementDelayRange);
    type.Field("rotationSpeed", &NPCFactionPlacementHandler::rotationSpeed);
    type.Field("placementMoveReload", &NPCFactionPlacementHandler::placementMoveReload);
    type.Field("moveDistance", &NPCFactionPlacementHandler::moveDistance);
    type.Field("placementMoveReloadInc", &NPCFactionPlacementHandler::placementMoveReloadInc);
    type.Field("heightCheckReload", &NPCFactionPlacementHandler::heightCheckReload);
}

// Answers 0 without a handler, which makes the distance test in OnActiveUpdate true at any
// position; the search for the next rule then fails as well and the placement is stopped.
float NPCFactionPlacementHandler::CurrentMaxPlacementRange() const {
    return currentPlaceAroundHandler ? currentPlaceAroundHandler->CurrData().range.Max() : 0;
}

// Leaves out instances that no longer exist, so the result can be shorter than the queue.
std::vector<IBuilding*> NPCFactionPlacementHandler::QueuedInstances() const {
    std::vector<IBuilding*> instances;
    for (const Queued& placement : Queue()) {
        if (Engine::Exists(placement.instance.Get())) {
            instances.push_back(placement.instance.Get());
        }
    }
    return instances;
}

// Entries are strung together without adding them up: two placements that each reserve 50 of one
// resource give two entries of 50, and the caller has to sum them.
std::vector<ResourceInput> NPCFactionPlacementHandler::Reservations() const {
    std::vector<ResourceInput> reserved;
    for (const Queued& placement : Queue()) {
        reserved.insert(reserved.end(), placement.reservation.begin(), placement.reservation.end());
    }
    return reserved;
}

void NPCFactionPlacementHandler::Log(std::string_view text) const {
    if (EventLogger) {
        EventLogger(text);
    }
}

void NPCFactionPlacementHandler::OnInit() {
    npcMgr = GetFactionSlot()->CurrentNPCMgr();
    // A slot without an opponent manager leaves both component references unset, which is why
    // OnComplete tests npcResourceMgr before using it.
    if (npcMgr) {
        npcResourceMgr = npcMgr->GetNPCComponent<INPCResourceManager>();
        npcBuildingPlacer = npcMgr->GetNPCComponent<INPCBuildingPlacer>();
    }
    placementMgr = gameMgr->GetService<IBuildingPlacement>();
    terrainMgr = gameMgr->GetService<ITerrainManager>();
    const auto* grid = placementMgr ? placementMgr->GridHandler() : nullptr;
    IsGridPlacementActive = Engine::Exists(grid) && grid->IsEnabled();
}

ErrorMessage NPCFactionPlacementHandler::CanAdd(IBuildingPlacementTask& task,
                                                const BuildingPlacementOptions& options) {
    // Refused before the base class checks, since TrySetNextPlaceAroundData looks for entities
    // within this center's border and would find no candidates without it.
    if (!Engine::Exists(options.initialCenter.Get())) {
        return ErrorMessage::placementBuildingCenterMissing;
    }
    return BuildingPlacementHandlerBase::CanAdd(task, options);
}

void NPCFactionPlacementHandler::OnAdded(ErrorMessage errorMsg, IBuilding* placementInstance,
                                         IBuildingPlacementTask& /*task*/,
                                         const BuildingPlacementOptions& /*options*/) {
    if (errorMsg != ErrorMessage::none || !placementInstance) {
        return;
    }
    placementInstance->Object().SetActive(true);
    // The object itself is active while its model is hidden, so the ghost takes part in the scene
    // without being drawn.
    if (SceneObject* model = placementInstance->Model()) {
        model->SetActive(false);
    }
}

void NPCFactionPlacementHandler::OnStart() {
    if (isClosing || !IsActive()) {
        return;
    }
    const PendingPlacementData head = Current();
    IBuilding& ghost = *head.instance;
    currentPlaceAroundHandler.emplace(*gameMgr, ghost, std::span(head.options.placeAroundData));
    IBuildingPlacer* placer = ghost.PlacerComponent();
    // The rule has to be set first, because it moves the ghost and the border test depends on
    // where it stands.
    if (TrySetNextPlaceAroundData() && placer && placer->IsBuildingInBorder()) {
        ghost.Object().SetActive(true);
        ResetMovementFields();
        // One routine serves successive placements. The flag prevents a second from starting while
        // the first still runs.
        if (!isHeightCheckRunning && Engine::Exists(routineHost)) {
            isHeightCheckRunning = true;
            heightCheckRoutine = routineHost->StartRoutine(HeightCheck(placementMgr, terrainMgr));
        }
        return;
    }
    Log(Format("'{0}': Active Placement Stop - Unable to set place around data.", ghost.Code()));
    Stop();
}

// Goes through the remaining rules until one has a matching entity within the initial center's
// border, then puts the ghost beside one of those entities, picked at random. Rules without
// candidates are skipped. False means that no rule is left or that the ghost or handler is
// missing, and both callers then stop the placement.
bool NPCFactionPlacementHandler::TrySetNextPlaceAroundData() {
    const PendingPlacementData head = Current();
    IBuilding* ghost = head.instance.Get();
    const IBorder* border = head.options.initialCenter.Get();
    if (!ghost || !currentPlaceAroundHandler) {
        return false;
    }
    while (currentPlaceAroundHandler->TrySetNextData()) {
        const BuildingPlaceAroundData& rule = currentPlaceAroundHandler->CurrData();
        std::vector<IEntity*> candidates;
        if (Engine::Exists(border)) {
            for (const Ref<IEntity>& entity : border->EntitiesInRange()) {
                if (Engine::Exists(entity.Get()) && rule.entityType.Contains(*entity)) {
                    candidates.push_back(entity.Get());
                }
            }
        }
        if (candidates.empty()) {
            continue;
        }
        IEntity* chosen = candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))];
        if (!Engine::Exists(chosen)) {
            continue;
        }
        const IBuildingPlacer* placer = ghost->PlacerComponent();
        // Preset to the entity's own position, which stands when there is no terrain manager or
        // placer.
        Vector3 anchor = chosen->Object().Position();
        if (terrainMgr && placer) {
            terrainMgr->GetTerrainAreaPosition(chosen->Object().Position(), placer->PlacableTerrainAreas(),
                                               anchor);
        }
        anchor.y += placementMgr ? placementMgr->BuildingPositionYOffset() : 0;
        currentPlaceAroundPosition = anchor;
        SceneObject& object = ghost->Object();
        // With an entity radius of 2 and a range minimum of 3 the ghost starts 5 units from the
        // anchor along x; the turn that follows keeps this distance and makes the angle random.
        object.SetPosition(anchor + Vector3(chosen->Radius() + rule.range.Min(), 0, 0));
        object.RotateAround(anchor, Engine::Axis::Up, Engine::Random::Range(0.0F, 360.0F));
        // Comes after RotateAround so that the rotation of the task's target object is the final
        // one, whatever the turn did to the ghost.
        if (const IBuilding* original = head.task ? head.task->TargetObject() : nullptr) {
            object.SetRotation(original->Object().Rotation());
        }
        return true;
    }
    return false;
}

// Needed after each change of rule, so that the ghost gets a full delay and unlengthened move
// periods around its new anchor. The direction of circling is drawn anew as well.
void NPCFactionPlacementHandler::ResetMovementFields() {
    placementDelayTimer = placementDelayRange.RandomValue();
    placementMoveTimer = placementMoveReload.RandomValue();
    placementMoveReloadIncCount = 0;
    rotationMultiplier = Engine::Random::Range(0.0F, 1.0F) > 0.5F ? 1.0F : -1.0F;
}

void NPCFactionPlacementHandler::OnActiveUpdate() {
    const PendingPlacementData head = Current();
    IBuilding& ghost = *head.instance;
    IBuildingPlacer* placer = ghost.PlacerComponent();
    if (!placer) {
        return;
    }
    const float delta = Engine::Time::Delta();
    placementDelayTimer -= delta;
    placementMoveTimer -= delta;
    SceneObject& object = ghost.Object();

    // The ghost has left the range of the current rule. Both branches end the update, as the ghost
    // has either been moved to a new anchor or been stopped, and the steps below would work with
    // outdated values.
    if (glm::distance(object.Position(), currentPlaceAroundPosition) >= CurrentMaxPlacementRange()) {
        if (TrySetNextPlaceAroundData()) {
            ResetMovementFields();
            Log(Format("'{0}': Active Placement Update - Next Place Around Set", ghost.Code()));
        } else {
            Log(Format("'{0}': Active Placement Stop - Place Around Data No Longer Met", ghost.Code()));
            Stop();
        }
        return;
    }

    // Worked out before the circling step and applied after it, so that the turn around the anchor
    // changes the position but not the facing chosen here.
    const Quaternion kept =
        head.options.disableRotation
            ? object.Rotation()
            : WarloomHelper::GetLookRotation(object, currentPlaceAroundPosition, true, true);
    object.RotateAround(currentPlaceAroundPosition, Engine::Axis::Up,
                        rotationMultiplier * rotationSpeed * delta);
    object.SetRotation(kept);

    if (placementMoveTimer <= 0) {
        // The wait grows with each step: with a reload of 2 and an increment of 0.5 the periods
        // are 2, 2.5 and 3 seconds. This gives the ghost more time on the wider circles. The count
        // is raised after use, so the first period has no increment.
        placementMoveTimer =
            placementMoveReload.RandomValue() +
            placementMoveReloadInc.RandomValue() * static_cast<float>(placementMoveReloadIncCount);
        ++placementMoveReloadIncCount;
        Vector3 direction = object.Position() - currentPlaceAroundPosition;
        const float length = glm::length(direction);
        direction = length > 1e-5F ? direction / length : Vector3(0);
        // Dropping the vertical part keeps the step level. If the ghost stands right above or on
        // the anchor nothing is left of the direction, and the x axis is used so that it still
        // moves away.
        direction.y = 0;
        if (glm::dot(direction, direction) < 1e-10F) {
            direction = Vector3(1, 0, 0);
        }
        Vector3 target = object.Position() + direction * moveDistance.RandomValue();
        if (IsGridPlacementActive) {
            placementMgr->GridHandler()->TryGetCellPosition(target, target);
        }
        placer->OnPlacementUpdate(target);
    }

    // Once the delay is over the timer stays at or below 0, so the test is repeated on each update
    // until the spot is accepted or the ghost leaves the range.
    if (placementDelayTimer <= 0 && currentPlaceAroundHandler &&
        currentPlaceAroundHandler->IsPlaceAroundValid()) {
        // Circling moves the ghost without a test, and may have taken it off the map or out of its border
        // since its last step: it is placed only where it may stand now.
        placer->OnPlacementUpdate();
        if (placer->CanPlace()) {
            Complete();
        }
    }
}

// Samples the terrain every heightCheckReload seconds instead of every frame, and sets the ghost
// to that height plus the placement offset.
Engine::Routine NPCFactionPlacementHandler::HeightCheck(Ref<IBuildingPlacement> placement,
                                                        Ref<ITerrainManager> terrain) {
    const Ref<NPCFactionPlacementHandler> self(this);
    while (true) {
        co_await Engine::Seconds(heightCheckReload);
        // Tested after every wait, because the handler or either service may have been destroyed
        // in the meantime.
        if (!self || !placement || !terrain) {
            co_return;
        }
        // Skips the round rather than ending the routine, because Current has no head to offer
        // here and isHeightCheckRunning would otherwise stay set for a routine that had finished.
        if (!IsActive()) {
            continue;
        }
        SceneObject& object = Current().instance->Object();
        Vector3 position = object.Position();
        float height = position.y;
        terrain->SampleHeight(position, placement->PlacableTerrainAreas(), height);
        position.y = height + placement->BuildingPositionYOffset();
        object.SetPosition(position);
    }
}

void NPCFactionPlacementHandler::OnStop() {
    // The height routine is still needed while a placement is active, so it is stopped only when
    // none is.
    if (IsActive()) {
        return;
    }
    if (isHeightCheckRunning) {
        Engine::Component::StopRoutine(heightCheckRoutine);
        isHeightCheckRunning = false;
    }
}

void NPCFactionPlacementHandler::OnComplete(ErrorMessage errorMsg,
                                            const CompletedPlacementData& completedPlacement) {
    if (errorMsg == ErrorMessage::none) {
        Log(Format("'{0}': Placement Completion Success.", completedPlacement.code));
        return;
    }
    // The missing resources are requested so that a later attempt can succeed. This has to happen
    // before Stop below, while Current still returns the failed placement and its task.
    if (errorMsg == ErrorMessage::taskMissingResourceRequirements && npcResourceMgr) {
        if (const PendingPlacementData head = Current(); head.task) {
            npcResourceMgr->OnIncreaseMissingResourceRequest(head.task->RequiredResources());
        }
    }
    Log(Format("'{0}': Placement Completion Failure - Creation Task Conditions Not Met - Error: {1}",
               completedPlacement.code, errorMsg));
    Stop();
}

} // namespace Warloom
