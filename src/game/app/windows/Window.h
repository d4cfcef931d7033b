#pragma once

#include "game/app/windows/UIController.h"

namespace Game {

/// The logic of a window that shows one record.
template <class T> class IParametricWindow {
public:
    virtual ~IParametricWindow() = default;

    virtual void Setup(T& data) = 0;
};

/// Opens the popup that is named after its logic's class, with a record to show.
template <class T, std::derived_from<IParametricWindow<T>> TLogic> class Window {
public:
    /// Throws when no such popup is registered. It keeps nothing, so it also holds after a scene change.
    [[nodiscard]] static Window Instance() { return Window(UIController::popup(Engine::TypeName<TLogic>())); }

    [[nodiscard]] TLogic& Logic() const { return *Ref<TLogic>(popup->template GetComponent<TLogic>()); }
    /// A window that is showing already is refreshed in place.
    void Show(T& data) const {
        Logic().Setup(data);
        if (!IsVisible()) {
            popup->showPopup();
        }
    }
    void Hide() const { popup->hidePopup(); }
    [[nodiscard]] bool IsVisible() const { return popup->isActive(); }

private:
    explicit Window(Popup& popup) : popup(&popup) {}

    Ref<Popup> popup;
};

} // namespace Game
