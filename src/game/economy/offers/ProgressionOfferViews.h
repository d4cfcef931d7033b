#pragma once

#include "game/app/windows/CustomPopup.h"
#include "game/app/windows/Window.h"
#include "game/economy/offers/ProgressionOffer.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Game {

class ItemView;
class PurchaseButton;
class TimerView;

/// A pool of views of one kind under one container.
template <class T> class ElementsProvider : public Engine::Component {
public:
    /// A hidden one from the reserve, or a new copy of the template; it goes last.
    T& GetElement() {
        T* element = nullptr;
        if (!_reservedTiers.empty()) {
            element = _reservedTiers.back();
            _reservedTiers.pop_back();
            element->Object().SetActive(true);
        } else {
            element = &Engine::Instantiate(*_tierTemplate, _container.Get());
            element->Object().SetActive(true);
        }
        _activeTiers.emplace_back(element);
        element->Object().SetSiblingIndex(element->Object().Parent()->ChildCount() - 1);
        return *element;
    }
    /// Hides all that are in use and keeps them for later.
    void Release() {
        for (const Ref<T>& element : _activeTiers) {
            if (element) {
                element->Object().SetActive(false);
                _reservedTiers.push_back(element);
            }
        }
        _activeTiers.clear();
    }
    [[nodiscard]] const std::vector<Ref<T>>& Active() const { return _activeTiers; }

protected:
    template <class Derived> static void DescribeFields(Engine::Class<Derived>& type) {
        type.Field("_container", &ElementsProvider::_container).Required();
        type.Field("_tierTemplate", &ElementsProvider::_tierTemplate).Required();
    }

private:
    void OnDisable() override { Release(); }

    Ref<SceneObject> _container;
    Ref<T> _tierTemplate;
    std::vector<Ref<T>> _activeTiers;
    std::vector<Ref<T>> _reservedTiers;
};

/// One tier of the window: its rows and its buy button, locked until the tier is available.
class ProgressionOfferTierView final : public Engine::Component {
public:
    static void Describe(Engine::Class<ProgressionOfferTierView>& type);

    void Setup(ITier& tier, ProgressionOffer& offer);
    void Setup(const TierData& data);
    void Setup(const std::vector<OfferItem>& rows);
    void Refresh() const;
    Routine PlayAnimationAsync();

    [[nodiscard]] ITier* Tier() const { return tier; }

    Engine::Event<> PurchaseStarted;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _animationDuraton = 1.5F;
    Ref<SceneObject> _animationContainer;
    Ref<Engine::Image> _background;
    Ref<PurchaseButton> _purchaseButton;
    std::vector<Ref<ItemView>> _viewItems;
    ITier* tier = nullptr; ///< Its offer is an asset, which outlives every view.
};

class TiersPovider final : public ElementsProvider<ProgressionOfferTierView> {
public:
    static void Describe(Engine::Class<TiersPovider>& type) { DescribeFields(type); }
};

/// A bar of how many tiers are claimed.
class ProgressionBar final : public Engine::Component {
public:
    static void Describe(Engine::Class<ProgressionBar>& type);

    using Progression = std::function<std::pair<int, int>()>;
    void Setup(Progression progression);
    void Refresh(float seconds);
    void Refresh() { Refresh(_animationDuraton); }
    void SetSliderValue(float value) const;

private:
    Routine SetSliderValueAsync(float target, float seconds);

    float _animationDuraton = 1.5F;
    Ref<Engine::Slider> _slider;
    Ref<SceneObject> _fill;
    Ref<Engine::Text> _label; ///< Says what the bar counts, as "Claimed 1 of 4": an empty bar says nothing.
    Progression _progression;
    RoutineHandle running;
};

namespace ProgressionBarExtensions {
void Setup(ProgressionBar& bar, ProgressionOffer& offer);
} // namespace ProgressionBarExtensions

/// The window of a progression offer: its unclaimed tiers, in order.
class ProgressionOfferPopup final : public CustomPopup, public IParametricWindow<ProgressionOffer> {
public:
    static void Describe(Engine::Class<ProgressionOfferPopup>& type);

    void Setup(ProgressionOffer& offer) override;
    void onShow() override;
    /// Unlocks the next tier, plays the claimed one away, and closes when all are claimed.
    Routine RefreshAsync(ITier& claimed);
    void Hide();

private:
    void OnFirstFrame() override;

    Ref<Engine::Text> _titleText;
    Ref<TimerView> _timer;
    Ref<TiersPovider> _tiersProvider;
    Ref<Engine::Button> _closeButton;
    Ref<ProgressionBar> _progressionBar;
    Ref<ProgressionOffer> _offer;
};

} // namespace Game
