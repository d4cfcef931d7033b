#pragma once

#include "engine/ui/drawing/Sprite.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "warloom/Forward.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Warloom {

class IBuildingPlacementHandler;

enum class TooltipDisplayType { pointerEnterExit = 0, pointerUpDown = 1 };

/// The icon, button and tooltip of a BaseTaskUI, which do not depend on the type of its record.
class TaskButton : public virtual Engine::IPointerHoverHandler, public virtual Engine::IPressHandler {
public:
    static void Describe(Engine::Class<TaskButton>& type);

protected:
    [[nodiscard]] virtual Engine::Sprite Icon() const = 0;
    [[nodiscard]] virtual Color IconColor() const = 0;
    [[nodiscard]] virtual bool IsTooltipEnabled() const = 0;
    [[nodiscard]] virtual std::string TooltipDescription() const = 0;
    /// Whether the button's own image goes with the icon.
    [[nodiscard]] virtual bool HideButtonOnDisable() const { return false; }

    virtual void OnPressed() {}
    virtual void OnReleased() {}

    /// Logs an error and answers false without an image or a button. It then shows nothing and takes no
    /// clicks.
    bool InitButton(IGameManager& gameMgr);
    [[nodiscard]] bool IsButtonReady() const { return bus != nullptr; }
    /// False while the local player places a building.
    [[nodiscard]] bool TakesClicks() const;
    void ShowButton();
    void HideButton() { ToggleUI(false); }

    void DisplayTaskTooltip();
    void HideTaskTooltip();

    /// The image that shows the icon; null before a successful InitButton.
    [[nodiscard]] Engine::Image* IconImage() const { return IsButtonReady() ? image.Get() : nullptr; }

    ISelectionManager* selectionMgr = nullptr;
    ISelector* selector = nullptr;

private:
    void OnPointerEnter(Engine::PointerEvent& event) override;
    void OnPointerExit(Engine::PointerEvent& event) override;
    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;

    /// The configured way, but for a finger, which hovers over nothing: its tooltip shows while it holds the
    /// button.
    [[nodiscard]] TooltipDisplayType DisplayType() const;
    void ToggleUI(bool enable);
    void HandleBuildingPlacementStartGlobal(IBuilding& building);
    void HandleBuildingPlacementResetGlobal(IBuildingPlacementHandler& handler);

    Ref<Engine::Image> image;
    TooltipDisplayType tooltipDisplayType = TooltipDisplayType::pointerEnterExit;

    Ref<Engine::Button> button;
    bool isCurrentTooltipSource = false;
    IGlobalEventPublisher* bus = nullptr;
};

} // namespace Warloom
