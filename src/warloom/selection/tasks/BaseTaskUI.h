#pragma once

#include "warloom/selection/tasks/BaseBareTaskUI.h"
#include "warloom/selection/tasks/TaskButton.h"

namespace Warloom {

/// An element of a panel with an icon, a button on the same object, and a tooltip. Without the first two none
/// of the hooks here runs.
template <class T> class BaseTaskUI : public BaseBareTaskUI<T>, public TaskButton {
public:
    static void Describe(Engine::Class<BaseTaskUI>& type) {
        type.template Base<BaseBareTaskUI<T>>();
        type.template Base<TaskButton>();
    }

protected:
    virtual void OnInit() {}
    /// Also once after OnInit, with empty attributes.
    virtual void OnDisabled() {}
    virtual void OnReload() {}
    /// After OnClick, for a click of the pointer.
    virtual void OnClickWith(Engine::PointerButton /*clickType*/) {}

private:
    void OnBareInit() final {
        if (InitButton(*this->gameMgr)) {
            OnInit();
        }
    }

    void OnBareDisabled() final {
        if (IsButtonReady()) {
            HideButton();
            OnDisabled();
        }
    }

    void OnBareReload() final {
        if (IsButtonReady()) {
            ShowButton();
            OnReload();
        }
    }

    void OnPointerClick(Engine::PointerEvent& event) final {
        if (TakesClicks()) {
            this->OnClick();
            OnClickWith(event.button);
        }
    }
};

} // namespace Warloom
