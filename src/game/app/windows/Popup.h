#pragma once

#include "game/Forward.h"

namespace Engine {
class Canvas;
class CanvasGroup;
} // namespace Engine

namespace Game {

class Tab;

/// Shows and hides one window: a popup, which fades and waits its turn in a queue; a screen, which slides in
/// and replaces the other screens; or a panel. Windows move on the wall clock, as the widgets in them do,
/// since a battle under them stands still.
class Popup : public Engine::Component {
public:
    static void Describe(Engine::Class<Popup>& type);

    void showPopup();
    void hidePopup() { hidePopupAfter(0); }
    /// It takes no more touches at once, and fades after `delay` seconds.
    void hidePopupAfter(float delay);
    void showScreen();
    void hideScreen();
    void showPanel();
    void hidePanel() { Object().SetActive(false); }

    [[nodiscard]] bool isActive() const;

    Ref<Tab> tab; ///< The tab that shows this screen, which says so when it starts.

private:
    [[nodiscard]] const std::string& name() const { return Object().Name(); }
    [[nodiscard]] static std::vector<Ref<Popup>>& waiting();
    static void closeAllPopups();
    void setShown(bool shown);
    void activateAndRefresh();
    void finishHide();

    static inline AppStatic<std::vector<Ref<Popup>>>
        queue; ///< The popup that may show, then those that wait.

    Ref<Engine::Canvas> canvas;
    Ref<Engine::CanvasGroup> canvasGroup;
    Ref<Engine::RectTransform> tween; ///< What moves. Without it the window shows and hides at once.
    bool withCanvas = true;           ///< Hidden by its canvas, so its object stays active.
    bool withQueue = true;
};

} // namespace Game
