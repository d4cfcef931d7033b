/*
 * Reports on the local player's building placement and glides the camera to a new building that a
 * panel would cover. OnFrame first moves the glide on, then asks the ghost's placer for its
 * verdict and writes it on the panel with the building's name. The glide itself is started by the
 * event for a placed building, which leaves a target and a frame count for OnFrame to use up. A
 * missing placement, text or camera service drops only the part that needs it.
 */
#include "warloom/hud/menus/PlacementUIHandler.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Translation.h"
#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/construction/contracts/IBuildingPlacementHandler.h"
#include "warloom/construction/contracts/IBuildingPlacer.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/hud/contracts/IGameUITextDisplayManager.h"
#include "warloom/hud/contracts/PlayerErrorMessageWrapper.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/selection/contracts/IMainCameraController.h"
#include "warloom/selection/contracts/IMainCameraPanningHandler.h"

namespace Warloom {

namespace {
constexpr float GlideStep = 0.12F; ///< The share of the way that the camera goes in a frame.
// If each step takes its share of what is left, 0.88 of the way remains after one frame and about
// 0.02 of it after 30.
constexpr int GlideFrames = 30;    ///< A second: the rest of the way is too short to see.
} // namespace

void PlacementUIHandler::Describe(Engine::Class<PlacementUIHandler>& type) {
    type.Base<Engine::Component>();
    type.Field("panel", &PlacementUIHandler::panel);
    type.Field("statusText", &PlacementUIHandler::statusText);
    type.Field("readyText", &PlacementUIHandler::readyText);
    type.Field("blockedText", &PlacementUIHandler::blockedText);
    type.Field("readyColor", &PlacementUIHandler::readyColor);
    type.Field("blockedColor", &PlacementUIHandler::blockedColor);
    type.Field("keepClearOf", &PlacementUIHandler::keepClearOf);
    type.Field("clearance", &PlacementUIHandler::clearance);
    type.Action("CancelPlacement", &PlacementUIHandler::CancelPlacement);
}

void PlacementUIHandler::Init(IGameManager& manager) {
    gameMgr = &manager;
    placement = manager.GetService<IBuildingPlacement>();
    texts = manager.GetService<IGameUITextDisplayManager>();
    camera = manager.GetService<IMainCameraController>();
    manager.GetService<IGlobalEventPublisher>()->BuildingPlacedGlobal.Subscribe(
        this, &PlacementUIHandler::HandleBuildingPlaced);
    Show(false);
}

// Another building placed under a panel during a glide replaces the target and starts the frame
// count again.
void PlacementUIHandler::HandleBuildingPlaced(IBuilding& building) {
    if (gameMgr && building.FactionID() == gameMgr->LocalFactionSlotID() &&
        IsUnderPanel(building.Object().Position())) {
        glideTarget = building.Object().Position();
        glideFrames = GlideFrames;
    }
}

// Projects the spot to the screen and tests it against each active panel, widened by the
// clearance. In a view 1000 pixels high, a clearance of 0.04 makes a margin of 40. Without a
// camera the answer is no, so no glide starts.
bool PlacementUIHandler::IsUnderPanel(Vector3 spot) const {
    const Engine::Camera* view = camera ? camera->MainCamera() : nullptr;
    if (!view) {
        return false;
    }
    const Vector3 onScreen = view->WorldToScreenPoint(spot);
    const float margin = clearance * view->PixelRect().height;
    return std::ranges::any_of(keepClearOf, [&](const Engine::RectTransform* rect) {
        if (!rect || !rect->Object().IsActive()) {
            return false;
        }
        const Engine::Rect bounds = rect->ScreenBounds();
        // The origin moves out by one margin and the size grows by two, so both sides gain the
        // same: a panel from 100 to 300 with a margin of 40 is tested from 60 to 340.
        const Engine::Rect around{bounds.x - margin, bounds.y - margin, bounds.width + 2 * margin,
                                  bounds.height + 2 * margin};
        return around.Contains({onScreen.x, onScreen.y});
    });
}

void PlacementUIHandler::Glide() {
    IMainCameraPanningHandler* panning = camera ? camera->PanningHandler() : nullptr;
    // The count is lowered last, only when a step can be taken. Starting from 30 it allows 30
    // steps: the last brings it to 0, and the frame after that reaches -1 and ends the glide.
    if (!glideTarget || !panning || panning->IsPanning() || --glideFrames < 0) {
        glideTarget.reset(); // The player's own pan takes over at once.
        return;
    }
    // All the way to the middle of the view, which no panel covers at any shape of screen.
    panning->LookAt(*glideTarget, true, GlideStep);
}

// A placed building that is still reported after this is ignored, because its handler tests the
// manager first.
void PlacementUIHandler::OnDestroy() {
    gameMgr = nullptr;
}

void PlacementUIHandler::CancelPlacement() {
    if (IBuildingPlacementHandler* handler = placement ? placement->LocalFactionHandler() : nullptr) {
        handler->Stop();
    }
    Show(false);
}

void PlacementUIHandler::Show(bool shown) {
    if (panel) {
        panel->SetActive(shown);
    }
}

void PlacementUIHandler::OnFrame() {
    Glide();
    // Each link of this chain falls back to null, so the test of the placer below also covers a
    // missing service, an idle handler and an absent ghost.
    const IBuildingPlacementHandler* handler = placement ? placement->LocalFactionHandler() : nullptr;
    IBuilding* ghost = handler && handler->IsActive() ? handler->CurrentInstance() : nullptr;
    const IBuildingPlacer* placer = ghost ? ghost->PlacerComponent() : nullptr;
    // Done before the test of the text, so the panel and its cancel button follow the placement
    // even when no status text is assigned.
    Show(placer != nullptr);
    if (!placer || !statusText) {
        return;
    }
    std::string name;
    if (texts) {
        (void)texts->EntityNameToText(ghost, name);
    }
    const ErrorMessage error = placer->CanPlaceError();
    std::string reason;
    if (error != ErrorMessage::none && texts) {
        (void)texts->PlayerErrorMessageToString({.message = error, .source = ghost}, reason);
    }
    // A refusal shows its own reason. It falls back to the general text when the text service is
    // missing or leaves the reason empty.
    const std::string line = error == ErrorMessage::none ? Engine::Translation::Of(readyText)
                             : reason.empty()            ? Engine::Translation::Of(blockedText)
                                                         : reason;
    // A building without a name gets the line alone, with no empty heading above it.
    statusText->SetText(name.empty() ? line : Format("<b>{0}</b>\n{1}", name, line));
    statusText->SetColor(error == ErrorMessage::none ? readyColor : blockedColor);
}

} // namespace Warloom
