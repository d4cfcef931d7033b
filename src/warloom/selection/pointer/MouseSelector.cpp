/*
 * Reads the two pointer buttons frame by frame and turns them into orders and selections.
 * OnActiveUpdate notes a press first, then looks for a hold, and finally handles a release by
 * casting a ray and passing the hit to the secondary or the tap handler. The press time, the
 * quick-tap flag and count, and the two hold flags carry the state from one frame to the next.
 * Group selections go through SelectAround of the base class.
 */
#include "warloom/selection/pointer/MouseSelector.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "warloom/entities/contracts/EntityComponentAwaitingTask.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/entities/contracts/ITaskManager.h"
#include "warloom/match/contracts/IGameControlsManager.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IHostGame.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"
#include "warloom/selection/contracts/IEntitySelection.h"
#include "warloom/selection/contracts/IMainCameraController.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

namespace {

namespace Input = Engine::Input;

constexpr int Primary = 0;
constexpr int Secondary = 1;
// Limits shared by HandleHold and HandleTap: from 2 seconds the same code, from 4 every code.
constexpr double HoldSeconds = 2;
constexpr double LongHoldSeconds = 4;
/// The first tap of three is not a quick one.
constexpr int QuickTapsForEveryCode = 2;

} // namespace

void MouseSelector::Describe(Engine::Class<MouseSelector>& type) {
    type.Base<SelectorBase>();
    type.Field("multipleSelectionKey", &MouseSelector::multipleSelectionKey);
}

void MouseSelector::OnInit() {
    controls = gameMgr->GetService<IGameControlsManager>();
    taskMgr = gameMgr->GetService<ITaskManager>();
    // An unassigned key is just a warning, and the control is then not registered.
    if (gameMgr->GetService<IGameLoggingService>()->RequireValid(
            multipleSelectionKey,
            Format(
                "[{0}] Field 'Multiple Selection Key' has not been assigned! Functionality will be disabled.",
                ClassName()),
            this, LoggingType::warning)) {
        controls->InitControlType(multipleSelectionKey);
    }
}

bool MouseSelector::MultipleSelectionModeEnabled() const {
    // Null until OnInit has run, when the mode counts as off.
    return controls && controls->IsControlTypeEnabled(multipleSelectionKey);
}

void MouseSelector::OnActiveUpdate() {
    // Ahead of the early returns below, so a press made while the camera moves still restarts the
    // clock. Otherwise its release would be measured from an older press.
    if (Input::ButtonDown(Primary)) {
        NotePress();
    }
    // The exchange stands last, so the frame owed after an inactive period is used up only once
    // the other two conditions no longer block.
    if (gameMgr->Host().IsBattleCameraMoving() || Engine::Ui::Selected() ||
        std::exchange(waitAFrame, false)) {
        return;
    }
    const IMainCameraRotationHandler* rotation = mainCameraController->RotationHandler();
    // A hold that has just selected ends the frame here.
    if ((rotation && rotation->IsRotating()) || (Input::ButtonHeld(Primary) && HandleHold())) {
        return;
    }
    if (!Input::ButtonUp(Primary) && !Input::ButtonUp(Secondary)) {
        return;
    }
    if (const std::optional<PointerHit> hit = CastPointerRay()) {
        // If both buttons come up in one frame, the secondary one wins.
        if (Input::ButtonUp(Secondary)) {
            HandleSecondaryRelease(*hit);
        } else {
            HandleTap(*hit);
        }
    }
}

void MouseSelector::NotePress() {
    // Must precede the new tapTime, as it measures the gap since the previous press.
    fastTap = HeldSeconds() < QuickTapSeconds;
    tapTime = Engine::Time::RealNow();
    groupSelected = false;
    allSelected = false;
}

double MouseSelector::HeldSeconds() const {
    // Infinity before the first press, which therefore never counts as quick.
    return tapTime ? Engine::Time::RealNow() - *tapTime : Engine::Infinity;
}

bool MouseSelector::HandleHold() {
    const bool isLong = HeldSeconds() >= LongHoldSeconds;
    // One flag per stage lets both act once in a press. At 2 seconds groupSelected is set; at 3 it
    // blocks a repeat; at 4 the reference moves to allSelected, still false, and the long hold
    // acts. A ray that finds no entity sets nothing, so the next frame tries again.
    bool& hasActed = isLong ? allSelected : groupSelected;
    if (hasActed || HeldSeconds() < HoldSeconds) {
        return false;
    }
    const std::optional<PointerHit> hit = CastPointerRay();
    if (hit && hit->entity) {
        SelectAround(hit->entity, isLong ? Likeness::anyCode : Likeness::sameCode);
        hasActed = true;
    }
    return hasActed;
}

void MouseSelector::HandleSecondaryRelease(const PointerHit& hit) {
    // Cancelling a pending task uses up the click; no order follows.
    if (taskMgr->AwaitingTask().IsEnabled()) {
        taskMgr->AwaitingTask().Disable();
    } else if (hit.entity) {
        hit.entity->Selection()->OnDirectAction();
    } else if (hit.isTerrain) {
        OrderMove(hit.point);
    }
}

// Deliberately, neither a free entity nor the ground feeds or ends a task that awaits its target.
void MouseSelector::HandleTap(const PointerHit& hit) {
    if (!fastTap) {
        tapCount = 0;
    }
    if (!hit.entity) {
        if (hit.isTerrain) {
            OrderMove(hit.point);
        } else {
            // A tap that meets neither an entity nor terrain cancels the pending task.
            taskMgr->AwaitingTask().Disable();
        }
    } else if (hit.entity->IsFree()) {
        hit.entity->Selection()->OnDirectAction();
    } else if (HeldSeconds() < HoldSeconds) {
        HandleShortTapOnEntity(*hit.entity);
    } else {
        SelectAround(hit.entity, HeldSeconds() < LongHoldSeconds ? Likeness::sameCode : Likeness::anyCode);
    }
}

void MouseSelector::HandleShortTapOnEntity(IEntity& entity) {
    // Given first, while the old selection is still in place to receive it; the branches below may
    // replace it.
    entity.Selection()->OnDirectAction();
    EntityComponentAwaitingTask& awaitingTask = taskMgr->AwaitingTask();
    // For three taps, the slow first leaves tapCount at 0, the quick second makes it 1 and selects
    // singly, and the quick third makes it 2 and selects every code. This comes before a pending
    // task.
    if (fastTap && ++tapCount >= QuickTapsForEveryCode) {
        tapCount = 0;
        SelectAround(&entity, Likeness::anyCode);
    } else if (awaitingTask.IsEnabled()) {
        // Tested again because the order above may have had effects on the entity. The task ends
        // either way.
        if (entity.Exists()) {
            entity.Selection()->OnAwaitingTaskAction(awaitingTask.Current());
        }
        awaitingTask.Disable();
    } else {
        selectionMgr->Add(&entity, SelectionType::single, true);
    }
}

void MouseSelector::OrderMove(Vector3 point) {
    WarloomHelper::SetTargetFirstMany(selectionMgr->GetEntitiesList(EntityType::all, false, true),
                                      {.target = point, .playerCommand = true, .includeMovement = true});
}

} // namespace Warloom
