/*
 * Decides when offers activate and open their windows, and directs store purchases to the offer
 * that grants them. Game events such as a finished island or quest first activate the offers that
 * qualify, then open active ones that weren't shown lately, after a short delay. Purchases come in
 * through the static buyOffer: a readable sale text names the offer directly, and anything else
 * falls back to buyShown, which searches in a fixed order. Where no offer can be found for a
 * purchase, the store service is told that it gave nothing.
 */
#include "game/economy/offers/OffersController.h"

#include "engine/platform/store/Store.h"
#include "game/economy/offers/OfferBase.h"
#include "game/economy/offers/OfferViews.h"

namespace Game {

namespace {
constexpr float ShowDelaySeconds = 0.5F;
// Separates offers with an energy condition from those that keep the default of 999, which lies
// above it.
constexpr int EnergyCheckLimit = 100;
} // namespace

void OffersController::Describe(Engine::Class<OffersController>& type) {
    type.Field("offers", &OffersController::offers);
    type.Field("_offerButtons", &OffersController::_offerButtons);
    type.Action("ActivateOffers", &OffersController::ActivateOffers);
    type.Action("afterIsland", &OffersController::afterIsland);
    type.Action("afterQuest", &OffersController::afterQuest);
    type.Action("afterEnergyCheck", &OffersController::afterEnergyCheck);
    type.Action("afterOutResources", &OffersController::afterOutResources);
}

void OffersController::OnFirstFrame() {
    init();
    inited = true;
}

void OffersController::OnEnable() {
    // Does nothing until OnFirstFrame has run init once; after that, each enabling sets up the
    // active offers again.
    if (inited) {
        init();
    }
}

void OffersController::init() {
    // Runs over a copy, so the loop doesn't depend on the list staying as it is during the calls
    // below.
    for (const Ref<OfferBase>& offer : std::vector(offers)) {
        if (!offer || offer->Status() != OfferStatus::Active) {
            continue;
        }
        offer->init(false);
        // Cell 0 counts as a place on the field; a negative cell or that of a finished offer
        // doesn't.
        if (offer->cellId() >= 0 && offer->cellId() != OfferBase::FinishedCell) {
            offer->initOnField();
        }
        if (offer->condition.afterOpenGame) {
            OfferItemExtensions::Show(*offer, "start");
        }
    }
}

OfferBase* OffersController::find(int offerId) const {
    const auto found = std::ranges::find_if(
        offers, [offerId](const Ref<OfferBase>& offer) { return offer && offer->id == offerId; });
    return found != offers.end() ? found->Get() : nullptr;
}

OfferBase* OffersController::activeSoldFor(int iapId) const {
    for (const Ref<OfferBase>& offer : offers) {
        const std::optional<OfferIAPId> product =
            offer->Status() == OfferStatus::Active ? offer->StorePrice() : std::nullopt;
        // The product's enum value is compared as dollars. If two active offers sell for the same
        // price, the earlier one in the list wins.
        if (product && static_cast<int>(*product) == iapId) {
            return offer.Get();
        }
    }
    return nullptr;
}

void OffersController::ActivateOffers() {
    // Choosing and activating are separate passes, so activating one offer can't change which
    // others were chosen in this round. The other entry points that activate offers do the same.
    std::vector<Ref<OfferBase>> selected;
    for (const Ref<OfferBase>& offer : offers) {
        if (offer && !offer->ShowOnField && offer->canActivate()) {
            selected.push_back(offer);
        }
    }
    for (const Ref<OfferBase>& offer : selected) {
        offer->activate();
    }
}

void OffersController::showLater(OfferBase& offer) {
    StartRoutine(afterCoroutine(&offer));
}

// Takes the Ref by value, so the coroutine keeps its own copy through the wait, and tests it
// afterwards because the offer may have gone in the meantime.
Routine OffersController::afterCoroutine(Ref<OfferBase> offer) {
    Log::Info("OffersController afterCoroutine");
    co_await Engine::Seconds(ShowDelaySeconds);
    if (offer) {
        OfferItemExtensions::Show(*offer, "offer");
    }
}

void OffersController::afterIsland(int islandId) {
    Log::Info("OffersController afterQuest");
    ActivateOffers();
    for (const Ref<OfferBase>& offer : std::vector(offers)) {
        // The condition is a lower bound. After island 3, offers set to 3 or to the default 0 may
        // open, while one set to 5 waits.
        if (offer && islandId >= offer->condition.afterCompleteIsland && !offer->Shown() &&
            offer->Status() == OfferStatus::Active) {
            showLater(*offer);
        }
    }
}

void OffersController::afterQuest(int questId) {
    Log::Info("OffersController afterQuest");
    std::vector<Ref<OfferBase>> selected;
    for (const Ref<OfferBase>& offer : offers) {
        if (offer && offer->canActivateForQuest() && offer->condition.afterCompleteQuest == questId) {
            selected.push_back(offer);
        }
    }
    for (const Ref<OfferBase>& offer : selected) {
        offer->activate();
    }
    // Comes after the activation, so an offer that this quest has just activated can open as well.
    // Unlike the island, the quest has to match exactly.
    for (const Ref<OfferBase>& offer : std::vector(offers)) {
        if (offer && offer->condition.afterCompleteQuest == questId && !offer->Shown() &&
            offer->Status() == OfferStatus::Active) {
            showLater(*offer);
        }
    }
}

void OffersController::afterEnergyCheck() {
    Log::Info("OffersController afterEnergyCheck");
    ActivateOffers();
    for (const Ref<OfferBase>& offer : std::vector(offers)) {
        // Compares the offer's own setting, not the player's energy: one set to 20 passes, one
        // left at 999 doesn't.
        if (offer && offer->condition.additionalConditionEnergy < EnergyCheckLimit && !offer->Shown() &&
            offer->Status() == OfferStatus::Active) {
            showLater(*offer);
        }
    }
}

void OffersController::afterOutResources() {
    Log::Info("OffersController afterOutResources");
    std::vector<Ref<OfferBase>> selected;
    for (const Ref<OfferBase>& offer : offers) {
        if (offer && offer->ShowOnField && offer->canActivate()) {
            selected.push_back(offer);
        }
    }
    for (const Ref<OfferBase>& offer : selected) {
        offer->activate();
        // Placed on the field only once it is active; this path opens no window.
        offer->initOnField();
    }
}

void OffersController::buyOffer(int iapId, std::string_view sold) {
    Log::Info(Format("buyOffer iapId: {0}", iapId));
    // Both the text and the price must fit: a sale of 10 dollars with an iapId of 10 goes to its
    // own offer, but with an iapId of 5 it is logged and goes to buyShown.
    if (const std::optional<OfferSale> sale = OfferSale::Parse(sold); sale && sale->dollars == iapId) {
        // Exactly what was paid for, whatever is shown now: the purchase may be delivered again at a start,
        // after its offer ran out, or its window may have given way to another offer's.
        OfferBase* offer = *instance ? instance->find(sale->offer) : nullptr;
        if (!offer) {
            Log::Warning(
                Format("The offer {0} that was bought is not here, so its purchase grants nothing now.",
                       sale->offer));
            // Ends here without trying the offer shown, which would grant something other than
            // what was paid for.
            Engine::IStoreService::Current().GaveNothing();
            return;
        }
        Log::Info(Format("buyOffer Offer.instance.id: {0}", offer->id));
        offer->buy(*sale);
        return;
    }
    if (!sold.empty()) {
        Log::Warning(Format("The purchase of offer{0} names a sale of another price or none: '{1}'. It goes "
                            "to the offer shown.",
                            iapId, sold));
    }
    buyShown(iapId);
}

void OffersController::buyShown(int iapId) {
    // The order matters: the offer shown last comes first, then an active one at this price, and
    // the stored tap only when both are lacking.
    OfferBase* shown = *OfferBase::instance;
    if (!shown) {
        // Delivered again at a start, stored without its sale: no window is shown then, and the offer is the
        // active one that sells for that price.
        shown = *instance ? instance->activeSoldFor(iapId) : nullptr;
    }
    if (!shown && *instance && offerBeingBoughtFor.get() == iapId) {
        // None sells for it now: the offer ran out after its button was tapped, and it is still what was
        // paid, at the price of the tap. An offer that is over no longer knows the step it ran at. A purchase
        // of another price is some other one, which that tap does not name.
        if (OfferBase* tapped = instance->find(offerBeingBought.get())) {
            Log::Info(Format("buyOffer Offer.instance.id: {0}", tapped->id));
            // Cleared before the grant, so that one stored tap can't serve a second purchase.
            offerBeingBought.set(-1);
            tapped->buy(OfferSale{.offer = tapped->id, .dollars = iapId});
            return;
        }
    }
    if (!shown) {
        Log::Warning("An offer was bought while none was shown, so it grants nothing.");
        Engine::IStoreService::Current().GaveNothing();
        return;
    }
    Log::Info(Format("buyOffer Offer.instance.id: {0}", shown->id));
    // The shown offer is looked up again by id, so the grant goes to the controller's own entry,
    // and an offer that isn't in its list grants nothing.
    if (OfferBase* offer = *instance ? instance->find(shown->id) : nullptr) {
        offerBeingBought.set(-1);
        offer->buy();
    } else {
        Engine::IStoreService::Current().GaveNothing();
    }
}

} // namespace Game
