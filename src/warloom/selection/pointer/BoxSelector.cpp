/*
 * Turns a pointer drag into a rectangle on the canvas and selects the entities inside it.
 * OnDrawingProgress runs repeatedly: isDrawing marks that the first corner is taken, isActive that
 * the drag has grown large enough to count. From then on the box holds the selector's lock and UI
 * priority, which Disable gives back. OnDrawingComplete selects without ending the drag, so
 * Disable has to follow it.
 */
#include "warloom/selection/pointer/BoxSelector.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/hud/contracts/IGameUIManager.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/selection/contracts/IEntitySelection.h"
#include "warloom/selection/contracts/IMainCameraController.h"
#include "warloom/selection/contracts/ISelectionManager.h"
#include "warloom/selection/contracts/ISelector.h"

namespace Warloom {

void BoxSelector::Describe(Engine::Class<BoxSelector>& type) {
    type.Base<Engine::Component>();
    type.Field("canvas", &BoxSelector::canvas);
    type.Field("image", &BoxSelector::image);
    type.Field("selectableTypes", &BoxSelector::selectableTypes);
    type.Field("localPlayerOnly", &BoxSelector::localPlayerOnly);
    type.Field("minSize", &BoxSelector::minSize);
    type.Field("canStartDrawingOnUI", &BoxSelector::canStartDrawingOnUI);
    type.Action("OnDrawingProgress", &BoxSelector::OnDrawingProgress);
    type.Action("OnDrawingComplete", &BoxSelector::OnDrawingComplete);
    type.Action("Disable", &BoxSelector::Disable);
}

void BoxSelector::Init(IGameManager& manager) {
    IGameLoggingService& logger = *manager.GetService<IGameLoggingService>();
    if (!logger.RequireValid(canvas, Format("[{0}] The 'Canvas' field must be assigned", ClassName()),
                             this) ||
        !logger.RequireValid(image, Format("[{0} The 'Image' field must be assigned", ClassName()), this)) {
        return;
    }
    // Assigned after both fields have passed, because Disable and OnDrawingProgress take a
    // non-null gameMgr as the sign that everything here is usable.
    gameMgr = &manager;
    gameUIMgr = manager.GetService<IGameUIManager>();
    selectionMgr = manager.GetService<ISelectionManager>();
    selector = manager.GetService<ISelector>();
    mainCameraController = manager.GetService<IMainCameraController>();
    gridSearch = manager.GetService<IGridSearchHandler>();
    // A negative size becomes 0, which lets a drag of any length count.
    minSize = std::max(minSize, 0.0F);
    manager.GetService<IGlobalEventPublisher>()->BuildingPlacementStartGlobal.Subscribe(
        this, &BoxSelector::HandleBuildingPlacementStartGlobal);
    // Needs the pointers above; it hides the image until a first drag.
    Disable();
}

void BoxSelector::Disable() {
    if (!gameMgr) {
        return;
    }
    isDrawing = false;
    isActive = false;
    image->Object().SetActive(false);
    // Harmless without a box: SelectorBase::Unlock refuses a service that does not hold the lock.
    selector->Unlock(*this);
    gameUIMgr->DeprioritizeServiceUI(*this);
}

void BoxSelector::HandleBuildingPlacementStartGlobal(IBuilding& building) {
    // Another faction's placement leaves the local player's drag alone.
    if (WarloomHelper::IsLocalPlayerFaction(&building)) {
        Disable();
    }
}

void BoxSelector::OnDrawingProgress() {
    if (!isDrawing) {
        // Tested for the first step alone, so a drag begun beside the UI may pass over it.
        if (!gameMgr || !gameUIMgr->HasPriority(*this) ||
            (Engine::Ui::IsPointerOver() && !canStartDrawingOnUI)) {
            return;
        }
        isDrawing = true;
        initialMousePosition = Engine::Input::PointerPosition();
    }
    finalMousePosition = Engine::Input::PointerPosition();
    // With minSize 10, a drag by (6, 6) is about 8.5 long and shows nothing, while (6, 8) is
    // exactly 10 and passes. A box that shrinks below the limit again stays active with its last
    // image.
    if (!IsLargeEnough()) {
        return;
    }
    // The exchange yields the old value, so the lock and the priority are taken once per drag.
    if (!std::exchange(isActive, true)) {
        image->Object().SetActive(true);
        selector->Lock(*this);
        gameUIMgr->PrioritizeServiceUI(*this);
    }
    PlaceImage();
}

// Through the canvas, whose units are pixels only on a screen of its reference size.
void BoxSelector::PlaceImage() {
    const std::optional<Vector2> from = canvas->ScreenToLocal(initialMousePosition);
    const std::optional<Vector2> to = canvas->ScreenToLocal(finalMousePosition);
    // Skips the update if either corner has no place on the canvas. For corners (10, 40) and (30,
    // 20) the size is (20, 20) and the centre (20, 30); abs keeps the size positive in any drag
    // direction.
    if (from && to) {
        image->SetSize(glm::abs(*to - *from));
        image->Object().SetLocalPosition({(*from + *to) / 2.0F, 0});
    }
}

void BoxSelector::OnDrawingComplete() {
    // The size is tested again because an active box may have shrunk since.
    if (!isActive || !IsLargeEnough()) {
        return;
    }
    // Comes before the search, so a box that catches nothing still clears the old selection.
    if (!selector->MultipleSelectionModeEnabled()) {
        selectionMgr->RemoveAll();
    }
    if (!gameMgr->LocalFactionSlot()) {
        return;
    }
    std::vector<Ref<IEntity>> found;
    gridSearch->SearchVisible(
        [this](const SetTargetInputData& candidate) {
            return IsInBox(*candidate.target.instance) ? ErrorMessage::none : ErrorMessage::invalid;
        },
        true, found);
    selectionMgr->Add(std::move(found));
}

bool BoxSelector::IsInBox(const IEntity& candidate) const {
    // The selection part is checked here because the projection below dereferences it.
    if (candidate.IsDummy() || !candidate.Selection() ||
        !WarloomHelper::IsEntityTypeMatch(candidate, selectableTypes) ||
        (localPlayerOnly && !WarloomHelper::IsLocalPlayerFaction(&candidate))) {
        return false;
    }
    // Takes a single point, the selection part's position; an entity that merely overlaps the box
    // with its edge is not caught.
    const Vector2 point =
        mainCameraController->MainCamera()->WorldToScreenPoint(candidate.Selection()->Object().Position());
    // Clamping leaves a point unchanged just when it lies inside, edges included. Corners (100,
    // 300) and (200, 100) give the range (100, 100) to (200, 300): (150, 200) stays and is in,
    // (250, 200) becomes (200, 200) and is out.
    return point == glm::clamp(point, glm::min(initialMousePosition, finalMousePosition),
                               glm::max(initialMousePosition, finalMousePosition));
}

} // namespace Warloom
