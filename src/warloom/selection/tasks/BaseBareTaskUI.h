#pragma once

#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/selection/contracts/ITaskUI.h"

namespace Warloom {

/// The least that an element of a panel is: it holds a record of type T while it is enabled.
template <class T> class BaseBareTaskUI : public virtual ITaskUI<T> {
public:
    static void Describe(Engine::Class<BaseBareTaskUI>& type) {
        type.template Base<Engine::Component>();
        type.Field("deactivateObjectOnDisable", &BaseBareTaskUI::deactivateObjectOnDisable);
    }

    [[nodiscard]] const T& Attributes() const override { return attributes; }

    void Init(IGameManager& manager, IGameService& handler) override {
        gameMgr = &manager;
        logger = manager.GetService<IGameLoggingService>();
        globalEvent = manager.GetService<IGlobalEventPublisher>();
        handlerService = &handler;
        OnBareInit();
        Disable();
    }

    void Disable() override {
        SetShown(false);
        OnBareDisabled();
    }

    void Reload(T newAttributes) override {
        OnPreReload();
        attributes = std::move(newAttributes);
        SetShown(true);
        OnBareReload();
    }

    void Click() override { OnClick(); }

protected:
    virtual void OnBareInit() {}
    /// Also once after OnBareInit, with empty attributes.
    virtual void OnBareDisabled() {}
    /// Still with the old attributes.
    virtual void OnPreReload() {}
    virtual void OnBareReload() {}
    /// Copy what you need of the attributes first: what a click sets off may reload this very element.
    virtual void OnClick() {}

    IGameManager* gameMgr = nullptr;
    IGameLoggingService* logger = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
    IGameService* handlerService = nullptr; ///< The panel that owns it.

private:
    void SetShown(bool shown) {
        if (deactivateObjectOnDisable) {
            this->Object().SetActive(shown);
        }
        this->SetEnabled(shown);
    }

    bool deactivateObjectOnDisable = false; ///< Without it, a disabled element keeps its cell in a layout.
    T attributes{};
};

} // namespace Warloom
