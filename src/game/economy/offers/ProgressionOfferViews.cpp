/*
 * Shows a progression offer as a popup with a pooled view for each unclaimed tier and a bar of how
 * many are claimed. Setup fills the popup from the offer, and each tier view hands its buy button
 * a claim and a lock test bound to that tier. A claim changes the tier, the offer then starts
 * RefreshAsync on the popup, and that moves the bar, plays the claimed view away, unlocks the next
 * one and closes the window after the last. Views are reused, so what one showing leaves behind is
 * reset when they are disabled and enabled.
 */
#include "game/economy/offers/ProgressionOfferViews.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/app/l10n/L.h"
#include "game/economy/items/ItemView.h"
#include "game/economy/offers/OfferViews.h"
#include "game/economy/offers/Price.h"

namespace Game {

namespace {
// The same alias for each tier of each progression offer; coin and gem prices pass it on when they
// spend.
constexpr std::string_view TierAlias = "progress_offer";

// Also true for an offer without tiers, where both sides are 0.
bool allClaimed(ProgressionOffer& offer) {
    return offer.claimedCount() == std::ssize(offer.Tiers());
}
} // namespace

void ProgressionOfferTierView::Describe(Engine::Class<ProgressionOfferTierView>& type) {
    type.Field("_animationDuraton", &ProgressionOfferTierView::_animationDuraton);
    type.Field("_animationContainer", &ProgressionOfferTierView::_animationContainer);
    type.Field("_background", &ProgressionOfferTierView::_background);
    type.Field("_purchaseButton", &ProgressionOfferTierView::_purchaseButton).Required();
    type.Field("_viewItems", &ProgressionOfferTierView::_viewItems);
}

// Binds the view to one tier, then fills it through the overloads for data and rows. The button is
// locked unless the tier is Available, so both a tier not yet reached and one already claimed take
// no press.
void ProgressionOfferTierView::Setup(ITier& shown, ProgressionOffer& offer) {
    tier = &shown;
    Object().SetName(Format("Tier{0}", shown.Id())); // Pooled views change tiers; the name follows.
    Setup(shown.Data());
    // The claim and the lock hold the tier that was set up here: an ad may answer after this view shows
    // another.
    _purchaseButton->Setup(
        shown.Data().Price(), std::string(TierAlias),
        [pressed = &shown, owner = Ref(&offer), self = Ref(this)] {
            // The tier belongs to the offer and is held by a plain pointer, so the offer has to be
            // checked before the tier is touched.
            if (!owner) {
                return;
            }
            // A store tier is claimed when its purchase is granted, through ProgressionOffer::buy,
            // and not by the press.
            if (pressed->Data().Price().Type() != PriceType::Iap) {
                pressed->setStatus(TierStatus::Claimed);
            }
            // The view may be gone by the time an ad answers; the tier is claimed all the same,
            // and only the event is skipped.
            if (self) {
                self->PurchaseStarted.Raise();
            }
        },
        [pressed = &shown] { return pressed->Status() != TierStatus::Available; });
    _purchaseButton->SetStoreTitle(L::s(offer.title));
    // The tier's Id is its index in the offer, which is what buy(const OfferSale&) looks up when
    // the purchase is granted.
    if (const std::optional<OfferIAPId> product = shown.Data().Price().Iap()) {
        _purchaseButton->Sells(
            {.offer = offer.id, .tier = shown.Id(), .dollars = static_cast<int>(*product)});
    }
}

void ProgressionOfferTierView::Setup(const TierData& data) {
    Setup(data.Items());
    // Without a background in the data the view keeps the sprite it has.
    if (_background && data.Background()) {
        _background->SetSprite(data.Background());
    }
}

void ProgressionOfferTierView::Setup(const std::vector<OfferItem>& rows) {
    // Slots and rows may differ in number: 4 slots with 2 rows hide the last two slots, and 3
    // slots with 5 rows show the first three rows.
    const std::size_t shown = std::min(_viewItems.size(), rows.size());
    for (std::size_t i = 0; i < _viewItems.size(); ++i) {
        _viewItems[i]->Object().SetActive(i < shown);
        if (i < shown) {
            _viewItems[i]->Setup(rows[i]);
        }
    }
}

void ProgressionOfferTierView::Refresh() const {
    _purchaseButton->Refresh();
}

// Plays the visible item slots and shrinks the container to nothing, finishing when the shrink is
// complete. Without a container it finishes at once and does not wait for the items.
Routine ProgressionOfferTierView::PlayAnimationAsync() {
    for (const Ref<ItemView>& slot : _viewItems) {
        if (slot && slot->Object().IsActive()) {
            slot->PlayAnimation();
        }
    }
    if (!_animationContainer) {
        co_return;
    }
    // Lives in the routine's frame, which stays alive while it is suspended, so the callback may
    // hold a reference to it.
    bool done = false;
    Tweens::Scale(*_animationContainer, Vector3(0), _animationDuraton).OnComplete(this, [&done] {
        done = true;
    });
    co_await Engine::Until([&done] { return done; });
}

void ProgressionOfferTierView::OnEnable() {
    if (_animationContainer) {
        // The closing animation leaves the scale at 0; a view taken from the pool again would be
        // invisible without this.
        _animationContainer->SetLocalScale(Vector3(1));
    }
}

void ProgressionOfferTierView::OnDisable() {
    PurchaseStarted.Clear();
    // A pooled view must not match a tier it showed before when RefreshAsync looks for the claimed
    // one.
    tier = nullptr;
    if (_animationContainer) {
        Tweens::Kill(*_animationContainer);
    }
}

void ProgressionBar::Describe(Engine::Class<ProgressionBar>& type) {
    type.Field("_animationDuraton", &ProgressionBar::_animationDuraton);
    type.Field("_slider", &ProgressionBar::_slider).Required();
    type.Field("_fill", &ProgressionBar::_fill);
    type.Field("_label", &ProgressionBar::_label);
}

void ProgressionBar::Setup(Progression progression) {
    _progression = std::move(progression);
    // Zero seconds puts the bar at its value at once, so opening the window does not animate from
    // an old value.
    Refresh(0);
}

void ProgressionBar::Refresh(float seconds) {
    // Stops the earlier animation first, or two routines would move the slider against each other.
    running.Stop();
    if (!_progression) {
        return;
    }
    const auto [current, maximum] = _progression();
    _slider->SetRange(0, static_cast<float>(maximum));
    if (_label) {
        _label->SetText(Format(L::s("Claimed {0} of {1}"), current, maximum));
    }
    // A zero or negative time is set directly, which also keeps the routine from dividing by zero.
    if (seconds <= std::numeric_limits<float>::min()) {
        SetSliderValue(static_cast<float>(current));
    } else {
        running = StartRoutine(SetSliderValueAsync(static_cast<float>(current), seconds));
    }
}

void ProgressionBar::SetSliderValue(float value) const {
    _slider->SetValue(value);
    if (_fill) {
        _fill->SetActive(value > 0);
    }
}

Routine ProgressionBar::SetSliderValueAsync(float target, float seconds) {
    const float speed = (target - _slider->Value()) / seconds;
    while (target - _slider->Value() > std::numeric_limits<float>::min()) {
        SetSliderValue(std::min(target, _slider->Value() + speed * Engine::Time::Delta()));
        co_await Engine::NextFrame();
    }
    // Ends on the exact target, whatever the frame steps added up to.
    SetSliderValue(target);
}

// Asks the offer at each refresh, so the bar needs no update of its own when a tier is claimed. If
// the offer is gone it shows 0 of 1, which keeps the slider's range from being empty.
void ProgressionBarExtensions::Setup(ProgressionBar& bar, ProgressionOffer& offer) {
    bar.Setup([owner = Ref(&offer)] {
        return owner ? std::pair{owner->claimedCount(), static_cast<int>(owner->Tiers().size())}
                     : std::pair{0, 1};
    });
}

void ProgressionOfferPopup::Describe(Engine::Class<ProgressionOfferPopup>& type) {
    type.Field("_titleText", &ProgressionOfferPopup::_titleText);
    type.Field("_timer", &ProgressionOfferPopup::_timer);
    type.Field("_tiersProvider", &ProgressionOfferPopup::_tiersProvider).Required();
    type.Field("_closeButton", &ProgressionOfferPopup::_closeButton);
    type.Field("_progressionBar", &ProgressionOfferPopup::_progressionBar);
    type.Action("Hide", &ProgressionOfferPopup::Hide);
}

void ProgressionOfferPopup::OnFirstFrame() {
    if (_closeButton) {
        _closeButton->Clicked.Subscribe(this, &ProgressionOfferPopup::Hide);
    }
}

void ProgressionOfferPopup::Setup(ProgressionOffer& offer) {
    _offer = &offer;
    if (_timer) {
        _timer->_timer = offer.timer;
        _timer->Refresh();
    }
    if (_titleText) {
        _titleText->SetText(L::s(offer.title));
    }
    if (_progressionBar) {
        ProgressionBarExtensions::Setup(*_progressionBar, offer);
    }
    // Returns the views of the last showing to the pool before new ones are taken; each view taken
    // goes last, so the tiers appear in their order.
    _tiersProvider->Release();
    for (const auto& tier : offer.Tiers()) {
        if (tier->Status() != TierStatus::Claimed) {
            _tiersProvider->GetElement().Setup(*tier, offer);
        }
    }
}

void ProgressionOfferPopup::onShow() {
    // The current offer has to be saved before the next line replaces it.
    OfferBase::prevOffer = *OfferBase::instance;
    OfferBase::instance = _offer.Get();
}

void ProgressionOfferPopup::Hide() {
    // With the offer cleared, a RefreshAsync that starts after the close ends at once.
    _offer = nullptr;
    GetComponent<Popup>()->hidePopup();
}

Routine ProgressionOfferPopup::RefreshAsync(ITier& claimed) {
    // Taken now: a close clears the offer, and a new set-up changes the list, while the animation plays.
    const Ref<ProgressionOffer> offer = _offer;
    if (!offer) {
        co_return;
    }
    const std::vector<Ref<ProgressionOfferTierView>> elements = _tiersProvider->Active();
    if (_progressionBar) {
        _progressionBar->Refresh();
    }
    for (const Ref<ProgressionOfferTierView>& element : elements) {
        // Checked for each view, because the wait below lets views be hidden or destroyed before
        // the loop reaches them.
        if (!element || !element->IsActiveAndEnabled()) {
            continue;
        }
        element->Refresh();
        if (element->Tier() == &claimed) {
            // The loop waits here, so the views after the claimed one are refreshed, and the next
            // tier unlocked, once the animation has ended.
            co_await element->PlayAnimationAsync();
            // The view may have been destroyed during the wait, so it is tested again before it is
            // hidden.
            if (element) {
                element->Object().SetActive(false);
            }
        }
    }
    if (offer && allClaimed(*offer)) {
        Window<ProgressionOffer, ProgressionOfferPopup>::Instance().Hide();
    }
}

} // namespace Game
