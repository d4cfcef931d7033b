#pragma once

#include "game/app/windows/Popup.h"

namespace Game {

/// Finds windows by the names of their objects.
class UIController final : public Engine::Component {
public:
    using Registry = Engine::OrderedMap<std::string, Ref<Popup>>;

    static void Describe(Engine::Class<UIController>& type);

    void awakeCustom();

    // All throw for a name that is not registered.
    [[nodiscard]] static Popup& popup(std::string_view name);
    [[nodiscard]] static Popup& screen(std::string_view name);
    static void showScreen(std::string_view name) { screen(name).showScreen(); }
    static void showPopup(std::string_view name) { popup(name).showPopup(); }
    static void hidePopup(std::string_view name) { popup(name).hidePopup(); }
    /// The popup of that name, or null where the scene registers none or it is gone.
    [[nodiscard]] static Popup* findPopup(std::string_view name);
    /// For windows that only some scenes have.
    static void hidePopupIfAny(std::string_view name) {
        if (Popup* window = findPopup(name)) {
            window->hidePopup();
        }
    }

    void hideTabs() const;
    void showTabs() const;

    /// The first popup of the list that is showing.
    [[nodiscard]] static Popup* activePopup();
    [[nodiscard]] static bool isActivePopup() { return activePopup() != nullptr; }

    static inline Instance<UIController> instance;
    static inline AppStatic<Registry> popups;
    static inline AppStatic<Registry> screens;
    static inline AppStatic<Registry> panels;

    Ref<Engine::Canvas> canvasUI;        ///< On which points of the world are placed.
    Ref<SceneObject> flyRewardsPanelTop; ///< Over all windows, for the icons of rewards.
    std::vector<Ref<Popup>> screensList; ///< In their configured order, by which a tutorial names one.

private:
    Ref<Engine::RectTransform> tabs;
    std::vector<Ref<Popup>> popupsList;
};

} // namespace Game
