/*
 * Puts offers on screen in three places: a column of side buttons, a window, and a panel in the
 * shop. The window and the shop panel each make a copy of a template that the offer carries and
 * pass it to the same OfferView, which derives texts, rows and store button from the offer's
 * current price step. They share two static references: OfferBase::instance, the offer that a
 * purchase stored without its sale goes to, and OfferPopup::offerTr, the content shown last. An
 * offer must therefore become the instance when it is shown, and its button in the column goes
 * when its Deactivated event fires.
 */
#include "game/economy/offers/OfferViews.h"

#include "engine/core/Format.h"
#include "engine/platform/store/StoreButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/l10n/L.h"
#include "game/app/l10n/LocalizationController.h"
#include "game/app/timers/Timer.h"
#include "game/app/util/Tools.h"
#include "game/economy/items/ItemView.h"
#include "game/economy/offers/OfferBase.h"
#include "game/economy/offers/OffersController.h"
#include "game/economy/offers/ProgressionOffer.h"

namespace Game {

namespace {
constexpr int SaleAtFirstStep = 150;
constexpr int SalePerStep = 20;
constexpr float PanelHeight = 590;

/// How much more, in per cent, the offer's rows are worth at its price step than the price buys elsewhere.
int salePercent(const Offer& offer) {
    // The first step has a bonus of its own and later ones grow by 20 a step. With a sale value of
    // 60, step 0 gives 60 + 150 = 210 and step 2 gives 60 + 40 = 100.
    const int step = offer.priceId();
    return offer.SaleValue().value_or(0) + (step == 0 ? SaleAtFirstStep : SalePerStep * step);
}

/// Whether an old price such as "$9.99" is more than a price of that many dollars less a cent; a text that
/// names no number is shown as authored.
bool claimsASaving(std::string_view oldPrice, int dollars) {
    const std::size_t digits = oldPrice.find_first_of("0123456789");
    if (digits == std::string_view::npos) {
        return !oldPrice.empty();
    }
    // When nothing follows the number, find_first_not_of returns npos and the length is huge;
    // substr cuts it to the end of the text, so "$9.99" gives "9.99".
    const std::optional<double> was = Engine::ParseDouble(
        oldPrice.substr(digits, oldPrice.find_first_not_of("0123456789.", digits) - digits));
    // The extra 0.001 keeps an equal price from passing through rounding. For 10 dollars the limit
    // is 9.991, so "$9.99" claims nothing; for 5 dollars it is 4.991, and "$9.99" does.
    return !was || *was > dollars - 0.01 + 0.001;
}

// The text fields of these views are optional: a layout that lacks one is passed over here.
void setText(const Ref<Engine::Text>& text, std::string_view value) {
    if (text) {
        text->SetText(value);
    }
}

void bindClose(SceneObject& content, std::string_view name, const OfferPopup& window) {
    if (SceneObject* close = content.Find(name)) {
        if (auto* button = close->GetComponent<Engine::Button>()) {
            // Clearing first leaves this window's handler as the sole one on the button. The
            // handler holds a Ref and tests it, because the window may be gone by the time of the
            // click.
            button->Clicked.Clear();
            button->Clicked.Subscribe(&window, [self = Ref(&window)] {
                if (self) {
                    self->hide();
                }
            });
        }
    }
}
} // namespace

void TimerView::Describe(Engine::Class<TimerView>& type) {
    // Required, because Refresh writes to it without a check; the timer may be missing, and the
    // text then stays as it is.
    type.Field("_text", &TimerView::_text).Required();
    type.Field("_timer", &TimerView::_timer);
}

void TimerView::Setup(Timer* timer) {
    _timer = timer;
    Refresh();
}

void TimerView::Refresh() const {
    if (_timer) {
        _text->SetText(
            Tools::getTimeStr(Engine::TimeSpan::FromSeconds(std::max(0.0, _timer->secondsLeftFromStart()))));
    }
}

// The counter starts at 1, so the first frame already writes the time instead of leaving the
// authored text for a second.
void TimerView::OnFrame() {
    _secondsPassed += Engine::Time::Delta();
    if (_secondsPassed >= 1) {
        Refresh();
        _secondsPassed = 0;
    }
}

void OfferButton::Describe(Engine::Class<OfferButton>& type) {
    type.Field("titleText", &OfferButton::titleText);
    type.Field("saleText", &OfferButton::saleText);
    type.Field("timerText", &OfferButton::timerText);
    type.Action("click", &OfferButton::click);
}

// The offer has to be assigned before the first frame. Otherwise showTexts returns early, and the
// title and badge wait for the next change of language.
void OfferButton::OnFirstFrame() {
    LocalizationController::languageChanged->Subscribe(this, &OfferButton::showTexts);
    showTexts();
}

void OfferButton::showTexts() const {
    if (!offer) {
        return;
    }
    setText(titleText, L::s(offer->title));
    // The badge says what the offer's window says on its ribbon. The bare sale value, which the window raises
    // with the price step, read as a multiple: "x60" beside a window that says 100%.
    const auto* sold = dynamic_cast<const Offer*>(offer.Get());
    // An offer of another kind fails the cast and gets an empty badge, which also clears the
    // placeholder of the layout.
    setText(saleText, sold && sold->SaleValue() ? Format("+{0}%", salePercent(*sold)) : "");
}

void OfferButton::OnFrame() {
    if (timerText && offer && offer->timer) {
        timerText->SetText(Tools::getTimeStr(
            Engine::TimeSpan::FromSeconds(std::max(0.0, offer->timer->secondsLeftFromStart()))));
    }
}

void OfferButton::click() const {
    if (offer) {
        OfferItemExtensions::Show(*offer, "button");
    }
}

void VerticalOffers::Describe(Engine::Class<VerticalOffers>& type) {
    type.Field("_maxOffers", &VerticalOffers::_maxOffers);
}

// The button must already have its offer, which is dereferenced here to hear of its end.
void VerticalOffers::Add(OfferButton& button) {
    button.Object().SetParent(&Object(), Engine::Keep::localPose);
    button.offer->Deactivated.Subscribe(this, &VerticalOffers::OnDeactivated);
    _offers.emplace_back(&button);
    RefreshView();
}

bool VerticalOffers::Compare(const OfferBase& x, const OfferBase& y) {
    const bool xActive = x.Status() == OfferStatus::Active;
    const bool yActive = y.Status() == OfferStatus::Active;
    if (xActive != yActive) {
        return xActive;
    }
    if (x.Priority() != y.Priority()) {
        return x.Priority() > y.Priority();
    }
    // An offer without a timer counts as started at the latest possible date, so it sorts behind
    // those with one. Two without timers compare as equal, and the stable sort keeps their order.
    const Engine::DateTime never = Engine::DateTime::Max();
    return (x.timer ? x.timer->start : never) < (y.timer ? y.timer->start : never);
}

void VerticalOffers::RefreshView() {
    // Empty entries must go before the sort, since the comparison dereferences both the button and
    // its offer.
    std::erase_if(_offers, [](const Ref<OfferButton>& button) { return !button || !button->offer; });
    std::ranges::stable_sort(_offers, [](const Ref<OfferButton>& x, const Ref<OfferButton>& y) {
        return Compare(*x->offer, *y->offer);
    });
    for (int i = 0; i < std::ssize(_offers); ++i) {
        OfferButton& button = *_offers[static_cast<std::size_t>(i)];
        button.Object().SetSiblingIndex(i);
        // Active offers are sorted to the front, so an inactive one takes no place from them. With
        // a limit of 3 and four active offers, the fourth stays hidden until one before it leaves.
        button.Object().SetActive(i < _maxOffers && button.offer->Status() == OfferStatus::Active);
    }
}

void VerticalOffers::OnDeactivated(OfferBase& offer) {
    offer.Deactivated.Unsubscribe(this, &VerticalOffers::OnDeactivated);
    // The loop runs over a copy, so it doesn't depend on _offers staying unchanged while buttons
    // are destroyed. The erase below also matches by offer, without relying on a destroyed button
    // reading as empty at once. The refresh then lets a hidden button move up.
    for (const Ref<OfferButton>& button : std::vector(_offers)) {
        if (button && button->offer == &offer) {
            Engine::Destroy(&button->Object());
        }
    }
    std::erase_if(_offers,
                  [&offer](const Ref<OfferButton>& button) { return !button || button->offer == &offer; });
    RefreshView();
}

void OfferItemsView::Describe(Engine::Class<OfferItemsView>& type) {
    type.Field("_animationContainer", &OfferItemsView::_animationContainer);
    type.Field("_viewItems", &OfferItemsView::_viewItems);
}

// Slots match rows by index and don't close up: if the second of three rows has a count of 0,
// slots 0 and 2 show with slot 1 hidden between them. Rows beyond the last slot aren't shown.
void OfferItemsView::Setup(const std::vector<OfferItem>& rows) {
    for (std::size_t i = 0; i < _viewItems.size(); ++i) {
        ItemView& slot = *_viewItems[i];
        const bool shown = i < rows.size() && rows[i].count != 0;
        slot.Object().SetActive(shown);
        if (shown) {
            slot.Setup(rows[i]);
        }
    }
}

// Brings the block back to full size, whatever scale it had when it was hidden.
void OfferItemsView::OnEnable() {
    if (_animationContainer) {
        _animationContainer->SetLocalScale(Vector3(1));
    }
}

void OfferView::Describe(Engine::Class<OfferView>& type) {
    type.Field("_titleText", &OfferView::_titleText);
    type.Field("_title2Text", &OfferView::_title2Text);
    type.Field("_oldPriceText", &OfferView::_oldPriceText);
    type.Field("_saleText", &OfferView::_saleText);
    type.Field("_offerTimer", &OfferView::_offerTimer);
    type.Field("_tiers", &OfferView::_tiers);
    type.Field("_iapButton", &OfferView::_iapButton);
    type.Action("showWaitPopup", &OfferView::showWaitPopup);
}

void OfferView::Setup(Offer& offer) {
    // Stored before anything else, because RefreshTiers reads the rows through it.
    _offer = &offer;
    setText(_titleText, L::s(offer.title));
    setText(_title2Text, L::s(offer.title));
    if (_offerTimer) {
        _offerTimer->_timer = offer.timer;
        _offerTimer->Refresh();
    }
    RefreshTiers();
    const int step = offer.priceId();
    // The step indexes the price list unchecked, so it must be within 0 to 5. The dollars found
    // here serve the old price and the store button alike, which keeps the two in agreement.
    const int dollars = OffersController::prices[static_cast<std::size_t>(step)];
    setText(_oldPriceText, offer.oldPrice);
    if (_oldPriceText) {
        // The authored old price is one text for every price step: at a step that asks as much or more, a
        // struck price would claim a saving that is not there.
        _oldPriceText->Object().SetActive(offer.price.Type() != PriceType::Iap ||
                                          claimsASaving(offer.oldPrice, dollars));
    }
    setText(_saleText, Format("{0}%", salePercent(offer)));
    if (_iapButton) {
        if (SceneObject* price = _iapButton->Object().Find("PriceText")) {
            price->GetComponentInChildren<Engine::Text>(Engine::Inactive::include)
                ->SetText("$" + Engine::Fixed(dollars - 0.01, 2));
        }
        // Label, product and sale text must name the same price. At step 3 they are "$9.99",
        // "offer10" and a sale of 10 dollars, and OffersController::buyOffer accepts the sale text
        // only if its dollars match the product bought.
        _iapButton->SetProductId(Format("offer{0}", dollars));
        _iapButton->SetTitle(L::s(offer.title));
        _iapButton->SetSold(OfferSale{.offer = offer.id, .dollars = dollars}.ToText());
    }
}

void OfferView::RefreshTiers() const {
    // Fills the first block alone, with the rows of the offer's present price step.
    if (!_tiers.empty() && _tiers.front()) {
        _tiers.front()->Setup(_offer->Items());
    }
}

void OfferView::showWaitPopup() {
    UIController::showPopup("WaitPopup");
}

void OfferPopup::Describe(Engine::Class<OfferPopup>& type) {
    type.Action("hide", &OfferPopup::hide);
    type.Action("remove", &OfferPopup::remove);
}

void OfferPopup::Setup(Offer& offer) {
    SceneObject& tween = *Object().Find("Tween");
    if (SceneObject* old = tween.Find("Offer")) {
        // Destroyed at once, so that the search for "Offer" at the next setup can't find this old
        // copy beside the new one of the same name.
        Engine::DestroyNow(old);
    }
    if (!offer.PopupTemplate) {
        Log::Error(Format("Offer {0} has no content for its window.", offer.id));
        return;
    }
    SceneObject& content = Engine::Instantiate(*offer.PopupTemplate, &tween);
    content.SetName("Offer");
    content.SetActive(true);
    offerTr = &content;
    _offer = &offer;
    setupView(content, offer);
    bindClose(content, "CloseButton", *this);
    bindClose(content, "CloseButton_2", *this);
}

void OfferPopup::onShow() {
    // The previous offer has to be saved before the instance is overwritten. From here on a
    // purchase stored without its sale goes to this window's offer, and hide doesn't undo that.
    OfferBase::prevOffer = *OfferBase::instance;
    OfferBase::instance = _offer.Get();
}

void OfferPopup::setupView(SceneObject& content, Offer& offer) {
    if (auto* view = content.GetComponent<OfferView>()) {
        view->Setup(offer);
    }
}

void OfferPopup::hide() const {
    GetComponent<Popup>()->hidePopup();
}

// Works on the current instance, not on this window's own offer. It gives the offer the cell of a
// finished one, which makes OffersController::init skip it on the field, but doesn't call
// deactivate.
void OfferPopup::remove() const {
    Log::Info("remove");
    for (std::string_view window : {"OfferClosePopup", "OfferPopup"}) {
        UIController::hidePopupIfAny(window);
    }
    if (*OfferBase::instance) {
        OfferBase::instance->setCellId(OfferBase::FinishedCell);
    }
}

void OfferShopPanel::Describe(Engine::Class<OfferShopPanel>& type) {
    type.Field("_prevButton", &OfferShopPanel::_prevButton).Required();
    type.Field("_nextButton", &OfferShopPanel::_nextButton).Required();
    type.Field("_offerContent", &OfferShopPanel::_offerContent).Required();
    type.Action("nextOfferClick", &OfferShopPanel::nextOfferClick);
    type.Action("prevOfferClick", &OfferShopPanel::prevOfferClick);
}

bool OfferShopPanel::IsDisplayable(const OfferBase& offer) {
    return offer.Status() == OfferStatus::Active && offer.ShopPanelTemplate;
}

// Starts over at the first displayable offer in the controller's order, whatever was shown before.
// With none, the instance stays null and updateView collapses the panel.
void OfferShopPanel::setOffer() {
    OfferBase::prevOffer = *OfferBase::instance;
    OfferBase::instance = nullptr;
    if (*OffersController::instance) {
        for (const Ref<OfferBase>& offer : OffersController::instance->offers) {
            if (offer && IsDisplayable(*offer)) {
                OfferBase::instance = offer.Get();
                break;
            }
        }
    }
    updateView(*OfferBase::instance);
}

void OfferShopPanel::updateView(OfferBase* offer) {
    OfferPopup::offerTr = nullptr;
    // Only a panel that was made for this very offer may stay: the offer window moves the previous offer too.
    if (!_currentPanel || panelOffer != offer) {
        Engine::Destroy(_currentPanel.Get());
        _currentPanel = nullptr;
        _offerContent->Object().SetActive(DisplayOffer(offer));
    } else {
        OfferPopup::offerTr = _currentPanel;
    }
    // A panel that was kept is filled again too, so its texts, rows and store button follow the
    // offer's present price step.
    auto* rated = dynamic_cast<Offer*>(offer);
    if (rated && *OfferPopup::offerTr) {
        OfferPopup::setupView(**OfferPopup::offerTr, *rated);
    }
    const bool shown = (rated && *OfferPopup::offerTr) || dynamic_cast<ProgressionOffer*>(offer);
    _offerContent->SetHeight(shown ? PanelHeight : 0);

    std::vector<OfferBase*> displayable;
    for (const Ref<OfferBase>& each : OffersController::instance->offers) {
        if (each && IsDisplayable(*each)) {
            displayable.push_back(each.Get());
        }
    }
    const auto index = std::ranges::find(displayable, offer) - displayable.begin();
    // A null offer turns both arrows off. With three displayable offers, index 0 has only the next
    // arrow and index 2 only the previous one.
    _nextButton->SetActive(offer && index + 1 < std::ssize(displayable));
    _prevButton->SetActive(offer && index > 0);
}

bool OfferShopPanel::DisplayOffer(OfferBase* offer) {
    _currentPanel = InstantiatePanel(offer);
    panelOffer = offer;
    // True only for an Offer, the one kind that setupView can fill; offerTr stays null for the
    // others.
    if (offer && _currentPanel && dynamic_cast<Offer*>(offer)) {
        OfferPopup::offerTr = _currentPanel;
        return true;
    }
    return false;
}

SceneObject* OfferShopPanel::InstantiatePanel(OfferBase* offer) const {
    if (!offer || !offer->ShopPanelTemplate) {
        return nullptr;
    }
    SceneObject& panel = Engine::Instantiate(*offer->ShopPanelTemplate, &_offerContent->Object());
    panel.SetActive(true);
    return &panel;
}

void OfferShopPanel::step(int by) {
    std::vector<OfferBase*> active;
    for (const Ref<OfferBase>& offer : OffersController::instance->offers) {
        if (offer && offer->Status() == OfferStatus::Active) {
            active.push_back(offer.Get());
        }
    }
    const auto index = std::ranges::find(active, (*OfferBase::instance).Get()) - active.begin();
    // If the instance is no longer active, find yields the size of the list and the first test
    // fails. A step past either end also changes nothing: from index 2 of three, 2 + 1 is not
    // below 3. The view is refreshed in either case.
    if (index < std::ssize(active) && index + by >= 0 && index + by < std::ssize(active)) {
        OfferBase::prevOffer = *OfferBase::instance;
        OfferBase::instance = active[static_cast<std::size_t>(index + by)];
    }
    updateView(*OfferBase::instance);
}

void OfferShopPanel::refresh() {
    // A hidden panel needs no refresh, as OnEnable picks the offer anew when it is shown again.
    if (*instance && instance->Object().IsActive()) {
        instance->setOffer();
    }
}

} // namespace Game
