/*
 * Fills the name registries from the configured lists and answers look-ups from them. awakeCustom
 * has to run before any window is asked for by name, since popup and screen throw for a name that
 * is missing, where findPopup returns null. activePopup reads popupsList instead, so its answer
 * follows the list's order and not the order in which popups were opened.
 */
#include "game/app/windows/UIController.h"

#include "engine/ui/Canvas.h"
#include "game/battle/windows/GameUI.h"

namespace Game {

namespace {
Popup& lookUp(const UIController::Registry& registry, std::string_view name) {
    const Ref<Popup>* window = registry.Find(name);
    return window ? **window
                  : throw std::out_of_range(Format("The UIController lists no window '{0}'", name));
}
} // namespace

void UIController::Describe(Engine::Class<UIController>& type) {
    type.Field("popupsList", &UIController::popupsList);
    type.Field("screensList", &UIController::screensList);
    type.Field("canvasUI", &UIController::canvasUI);
    type.Field("tabs", &UIController::tabs);
    type.Field("flyRewardsPanelTop", &UIController::flyRewardsPanelTop);
    type.Action("hideTabs", &UIController::hideTabs);
    type.Action("showTabs", &UIController::showTabs);
    type.Action("showScreen", &UIController::showScreen);
    type.Action("showPopup", &UIController::showPopup);
    type.Action("hidePopup", &UIController::hidePopup);
}

void UIController::awakeCustom() {
    instance = this;
    // The key is the name of the window's object, so renaming an object in the scene breaks each
    // call that uses the old name.
    for (const Ref<Popup>& window : popupsList) {
        popups->Set(window->Object().Name(), window);
    }
    for (const Ref<Popup>& window : screensList) {
        screens->Set(window->Object().Name(), window);
        // The battle screen is also published through GameUI::instance, which the battle code uses
        // directly.
        if (window->Object().Name() == "GameUI") {
            GameUI::instance = window->GetComponent<GameUI>();
        }
    }
}

void UIController::hideTabs() const {
    // Only the height changes; x is kept, so showTabs can bring the bar back by setting y to 0.
    tabs->SetAnchoredPosition({tabs->AnchoredPosition().x, -185});
}

void UIController::showTabs() const {
    tabs->SetAnchoredPosition({tabs->AnchoredPosition().x, 0});
}

Popup& UIController::popup(std::string_view name) {
    return lookUp(*popups, name);
}

Popup* UIController::findPopup(std::string_view name) {
    const Ref<Popup>* window = popups->Find(name);
    return window ? window->Get() : nullptr;
}

Popup& UIController::screen(std::string_view name) {
    return lookUp(*screens, name);
}

Popup* UIController::activePopup() {
    const auto& list = instance->popupsList;
    const auto active =
        std::ranges::find_if(list, [](const Popup* window) { return window && window->isActive(); });
    return active != list.end() ? active->Get() : nullptr;
}

} // namespace Game
