/*
 * Drives a building ghost from the mouse and keyboard and can queue the same building again after
 * a success. OnAdded hides a new ghost, OnStart shows it at the pointer, and OnActiveUpdate moves
 * and turns it until a button release places or drops it. When the hold control is active,
 * OnComplete only stores the finished task with its options. OnInactiveUpdate adds that task
 * later, unless OnStop has cleared it first.
 */
#include "warloom/construction/placement/LocalFactionPlacementHandler.h"

#include "engine/collision/Physics.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/construction/contracts/IBuildingPlacer.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/hud/contracts/IPlayerMessageHandler.h"
#include "warloom/match/contracts/IGameControlsManager.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/selection/contracts/IMainCameraController.h"

namespace Warloom {

namespace {
constexpr int PrimaryButton = 0;
constexpr int SecondaryButton = 1;
} // namespace

void LocalFactionPlacementHandler::Describe(Engine::Class<LocalFactionPlacementHandler>& type) {
    type.Base<BuildingPlacementHandlerBase>();
    type.Field("canRotate", &LocalFactionPlacementHandler::canRotate);
    type.Field("positiveRotationKey", &LocalFactionPlacementHandler::positiveRotationKey);
    type.Field("negativeRotationKey", &LocalFactionPlacementHandler::negativeRotationKey);
    type.Field("rotationSpeed", &LocalFactionPlacementHandler::rotationSpeed);
    type.Field("holdAndSpawnEnabled", &LocalFactionPlacementHandler::holdAndSpawnEnabled);
    type.Field("holdAndSpawnKey", &LocalFactionPlacementHandler::holdAndSpawnKey);
    type.Field("preserveBuildingRotation", &LocalFactionPlacementHandler::preserveBuildingRotation);
}

void LocalFactionPlacementHandler::OnInit() {
    controls = gameMgr->GetService<IGameControlsManager>();
    if (holdAndSpawnKey) {
        controls->InitControlType(holdAndSpawnKey);
    }
}

void LocalFactionPlacementHandler::OnActiveUpdate() {
    // The return matters: the code below dereferences Current().instance, and after Stop() there
    // may be no ghost left.
    if (Engine::Input::ButtonUp(SecondaryButton)) {
        Stop();
        return;
    }
    IBuilding& ghost = *Current().instance;
    // With no hit the ghost keeps its last spot. A spot that is nearly its present position is
    // skipped too, so a resting pointer causes no placement updates.
    if (const auto spot = SpotUnderPointer();
        spot && !Engine::Approximately(*spot, ghost.Object().Position())) {
        ghost.PlacerComponent()->OnPlacementUpdate(*spot);
    }
    if (canRotate && CanRotateCurrent()) {
        Rotate(ghost.Object());
    }
    // Placing comes after moving and turning, so it works on this frame's position and angle. A
    // release over the interface places nothing.
    if (Engine::Input::ButtonUp(PrimaryButton) && !Engine::Ui::IsPointerOver()) {
        Complete();
    }
}

std::optional<Vector3> LocalFactionPlacementHandler::SpotUnderPointer() const {
    const IBuildingPlacement& placementMgr = *gameMgr->GetService<IBuildingPlacement>();
    const Engine::Ray ray =
        gameMgr->GetService<IMainCameraController>()->ScreenPointToRay(Engine::Input::PointerPosition());
    // The mask limits the ray to placable layers. A hit at height 2 with an offset of 0.5 gives a
    // spot at height 2.5.
    const auto hit = Engine::Physics::Raycast(ray, Engine::Infinity, placementMgr.PlacableLayerMask());
    return hit ? std::optional(hit->point + Engine::Axis::Up * placementMgr.BuildingPositionYOffset())
               : std::nullopt;
}

void LocalFactionPlacementHandler::Rotate(SceneObject& ghost) const {
    // The positive key wins when both are held. At a speed of 1, ten frames on the negative key
    // turn the ghost by -10 degrees.
    const float turn = controls->Get(positiveRotationKey)
                           ? rotationSpeed
                           : (controls->Get(negativeRotationKey) ? -rotationSpeed : 0);
    if (turn != 0) {
        ghost.SetEulerAngles(ghost.EulerAngles() + Engine::Axis::Up * turn);
    }
}

void LocalFactionPlacementHandler::OnInactiveUpdate() {
    // The field is emptied before Add, so a stored task is added once and one stored during Add is
    // not wiped afterwards.
    if (IBuildingPlacementTask* task = std::exchange(holdAndSpawnTask, nullptr)) {
        Add(*task, holdAndSpawnOptions);
    }
}

void LocalFactionPlacementHandler::OnAdded(ErrorMessage /*errorMsg*/, IBuilding* placementInstance,
                                           IBuildingPlacementTask& /*task*/,
                                           const BuildingPlacementOptions& /*options*/) {
    if (placementInstance) {
        placementInstance->Object().SetActive(false); // Until it is the current one.
    }
}

void LocalFactionPlacementHandler::OnStart() {
    if (IBuilding* ghost = Current().instance) {
        // If the pointer is over no placable ground, the ghost starts where it already stands, so
        // it still gets a first placement update.
        const Vector3 spot = SpotUnderPointer().value_or(ghost->Object().Position());
        ghost->Object().SetActive(true);
        ghost->PlacerComponent()->OnPlacementUpdate(spot);
    }
}

void LocalFactionPlacementHandler::OnComplete(ErrorMessage errorMsg,
                                              const CompletedPlacementData& completedPlacement) {
    if (errorMsg != ErrorMessage::none) {
        playerMsgHandler->OnErrorMessage({.message = errorMsg, .source = Current().instance});
    } else if (holdAndSpawnEnabled && controls->IsControlTypeEnabled(holdAndSpawnKey)) {
        holdAndSpawnTask = completedPlacement.task;
        // The rotation is stored either way; setInitialRotation carries the choice whether to use
        // it.
        holdAndSpawnOptions = {.setInitialRotation = preserveBuildingRotation,
                               .initialRotation = completedPlacement.rotation};
    }
}

} // namespace Warloom
