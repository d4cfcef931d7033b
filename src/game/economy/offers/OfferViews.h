#pragma once

#include "game/app/windows/CustomPopup.h"
#include "game/app/windows/Window.h"
#include "game/economy/items/Item.h"

namespace Engine {
class StoreButton;
} // namespace Engine

namespace Game {

class ItemView;
class Offer;
class OfferBase;
class PurchaseButton;
class Timer;

/// Counts down what is left of a timer, once a second.
class TimerView final : public Engine::Component {
public:
    static void Describe(Engine::Class<TimerView>& type);

    void Setup(Timer* timer);
    void Refresh() const;

    Ref<Timer> _timer;

private:
    void OnFrame() override;

    Ref<Engine::Text> _text;
    float _secondsPassed = 1;
};

/// The side button of an active offer.
class OfferButton final : public Engine::Component {
public:
    static void Describe(Engine::Class<OfferButton>& type);

    void click() const;

    Ref<OfferBase> offer;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void showTexts() const;

    Ref<Engine::Text> titleText;
    Ref<Engine::Text> saleText;
    Ref<Engine::Text> timerText;
};

/// The column of side buttons: active offers first, then by priority, then by the start of their timers.
class VerticalOffers final : public Engine::Component {
public:
    static void Describe(Engine::Class<VerticalOffers>& type);

    void Add(OfferButton& button);
    void RefreshView();
    void OnDeactivated(OfferBase& offer);
    [[nodiscard]] static bool Compare(const OfferBase& x, const OfferBase& y);

private:
    int _maxOffers = 3;
    std::vector<Ref<OfferButton>> _offers;
};

/// One block of reward rows, with its buy button.
class OfferItemsView final : public Engine::Component {
public:
    static void Describe(Engine::Class<OfferItemsView>& type);

    void Setup(const std::vector<OfferItem>& rows);

private:
    void OnEnable() override;

    Ref<SceneObject> _animationContainer;
    std::vector<Ref<ItemView>> _viewItems; ///< One slot for each row.
};

/// Fills an offer's content: titles, timer, rows, the old price, the sale and the store button.
class OfferView final : public Engine::Component {
public:
    static void Describe(Engine::Class<OfferView>& type);

    void Setup(Offer& offer);
    void RefreshTiers() const;
    static void showWaitPopup();

private:
    Ref<Engine::Text> _titleText;
    Ref<Engine::Text> _title2Text;
    Ref<Engine::Text> _oldPriceText;
    Ref<Engine::Text> _saleText;
    Ref<TimerView> _offerTimer;
    std::vector<Ref<OfferItemsView>> _tiers;
    Ref<Engine::StoreButton> _iapButton; ///< With a child text "PriceText".
    Ref<Offer> _offer;
};

/// The window of a rate-driven offer, which holds a copy of the offer's content.
class OfferPopup final : public CustomPopup, public IParametricWindow<Offer> {
public:
    static void Describe(Engine::Class<OfferPopup>& type);

    void Setup(Offer& offer) override;
    void onShow() override;
    static void setupView(SceneObject& content, Offer& offer);
    void hide() const;
    void remove() const;

    /// The content shown last, by the window or by the shop.
    static inline AppStatic<Ref<SceneObject>> offerTr;

private:
    Ref<Offer> _offer;
};

/// The active offers in the shop, one at a time, with buttons to the others.
class OfferShopPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<OfferShopPanel>& type);

    void setOffer();
    void updateView(OfferBase* offer);
    [[nodiscard]] static bool IsDisplayable(const OfferBase& offer);
    void nextOfferClick() { step(1); }
    void prevOfferClick() { step(-1); }
    static void refresh();

    static inline Instance<OfferShopPanel> instance;

private:
    void OnWake() override { instance = this; }
    void OnEnable() override { setOffer(); }
    bool DisplayOffer(OfferBase* offer);
    [[nodiscard]] SceneObject* InstantiatePanel(OfferBase* offer) const;
    void step(int by);

    Ref<SceneObject> _prevButton;
    Ref<SceneObject> _nextButton;
    Ref<Engine::RectTransform> _offerContent;
    Ref<SceneObject> _currentPanel;
    Ref<OfferBase> panelOffer; ///< The offer that the panel was made for.
};

} // namespace Game
