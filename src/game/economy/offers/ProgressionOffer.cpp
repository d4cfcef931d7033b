/*
 * Runs an offer whose tiers open one after another, storing a claimed flag for each tier and
 * deriving the other states from it. A button press or a granted store purchase sets a tier to
 * Claimed; that saves the flag and raises the tier's event, and the offer answers by refreshing
 * the open popup, giving the items and ending itself once all tiers are claimed. Tiers are built
 * on first use through Tiers(), so code here goes through that method and not through the list.
 */
#include "game/economy/offers/ProgressionOffer.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/store/Store.h"
#include "game/app/SaveController.h"
#include "game/app/windows/UIController.h"
#include "game/economy/offers/OffersController.h"
#include "game/economy/offers/ProgressionOfferViews.h"

namespace Game {

void TierData::Describe(Engine::Class<TierData>& type) {
    type.Field("_price", &TierData::_price);
    type.Field("_items", &TierData::_items);
    type.Field("_background", &TierData::_background);
}

void ProgressionOffer::Describe(Engine::Class<ProgressionOffer>& type) {
    type.Base<OfferBase>();
    type.Field("_tiersData", &ProgressionOffer::_tiersData);
}

// Drops tiers built earlier, which point into the tier data and cache their flags; the next
// Tiers() call builds them from the loaded data.
void ProgressionOffer::OnLoaded() {
    OfferBase::OnLoaded();
    _tiers.clear();
}

// Setting the present status again does nothing, so repeating Claimed does not give the items
// twice. The flag is saved before the event is raised because the listener counts claimed tiers.
void ProgressionOffer::Tier::setStatus(TierStatus value) {
    if (value == Status()) {
        return;
    }
    SetTierStatus(value);
    if (value == TierStatus::Claimed) {
        Claimed.Raise(*this);
    }
}

// Available and Unavailable both store 0; which of them the tier then shows follows from the tier
// before it.
void ProgressionOffer::Tier::SetTierStatus(TierStatus value) {
    const bool claimed = value == TierStatus::Claimed;
    SaveController::save(GetClaimStatusKey(_id), claimed ? 1 : 0);
    _isClaimed = claimed;
}

// Reads the preferences on the first call and answers from the cached flag afterwards;
// SetTierStatus keeps the two in step.
bool ProgressionOffer::Tier::GetClaimedStatus() const {
    if (!_isClaimed) {
        _isClaimed = Engine::Preferences::Current().GetInt(GetClaimStatusKey(_id)) == 1;
    }
    return *_isClaimed;
}

const std::vector<std::unique_ptr<ProgressionOffer::Tier>>& ProgressionOffer::Tiers() {
    if (_tiers.empty() && !_tiersData.empty()) {
        for (int index = 0; index < std::ssize(_tiersData); ++index) {
            _tiers.push_back(CreateTier(_tiersData[static_cast<std::size_t>(index)], index));
        }
        // Runs once the list is filled: Status() of a later tier calls Tiers() again, and that
        // inner call must find the list and not start building it.
        for (const std::unique_ptr<Tier>& tier : _tiers) {
            if (tier->Status() != TierStatus::Claimed) {
                tier->Claimed.Subscribe(this, &ProgressionOffer::OnTierClaimed);
            }
        }
    }
    return _tiers;
}

std::unique_ptr<ProgressionOffer::Tier> ProgressionOffer::CreateTier(const TierData& data, int index) {
    return std::make_unique<Tier>(id, index, data, [this](const Tier& tier) { return GetTierSatus(tier); });
}

// Its own flag is tested first, so a tier claimed out of order stays claimed. Otherwise it asks
// the tier before, back to tier 0: with only tier 0 claimed, tier 1 is Available and tier 2 is
// Unavailable.
TierStatus ProgressionOffer::GetTierSatus(const Tier& tier) {
    if (tier.GetClaimedStatus()) {
        return TierStatus::Claimed;
    }
    if (tier.Id() == 0) {
        return TierStatus::Available;
    }
    return Tiers()[static_cast<std::size_t>(tier.Id() - 1)]->Status() == TierStatus::Claimed
               ? TierStatus::Available
               : TierStatus::Unavailable;
}

int ProgressionOffer::claimedCount() {
    return static_cast<int>(std::ranges::count_if(
        Tiers(), [](const std::unique_ptr<Tier>& tier) { return tier->Status() == TierStatus::Claimed; }));
}

void ProgressionOffer::OnTierClaimed(ITier& tier) {
    if (Popup* window = UIController::findPopup("ProgressionOfferPopup")) {
        if (auto* popup = window->GetComponent<ProgressionOfferPopup>()) {
            popup->StartRoutine(popup->RefreshAsync(tier));
        }
    }
    give(tier);
    // An offer that ran out before a tier's purchase was granted is not finished a second time.
    if (Status() == OfferStatus::Active && claimedCount() == std::ssize(Tiers())) {
        deactivate(0);
    }
}

void ProgressionOffer::give(const ITier& tier) {
    // What the tier showed is what it gives.
    const Price& price = tier.Data().Price();
    const bool paid = price.Type() == PriceType::Iap;
    // A store price is reported by its product id and marked as paid; other prices are reported by
    // the name of their kind.
    OfferItemExtensions::Claim(&tier.Data().Items(), paid ? productId(price._iapId) : ToText(price.Type()),
                               paid);
    OffersController::offerRate.set(raised(OffersController::offerRate.get(), buyRate));
}

void ProgressionOffer::buy() {
    for (const std::unique_ptr<Tier>& tier : Tiers()) {
        if (tier->Status() == TierStatus::Available) {
            tier->setStatus(TierStatus::Claimed);
            // Stops after one tier. Claiming it makes the next one Available, so going on would
            // claim the rest for a single purchase.
            return;
        }
    }
    Log::Warning(Format("The offer {0} has no tier left to buy, so the purchase grants nothing.", id));
    Engine::IStoreService::Current().GaveNothing();
}

void ProgressionOffer::buy(const OfferSale& sale) {
    // The tier index comes from stored text and may not fit the present content, so it is checked
    // before it is used.
    if (!sale.tier || *sale.tier < 0 || *sale.tier >= std::ssize(Tiers())) {
        Log::Warning(Format("The offer {0} has no tier {1}, so its purchase grants nothing.", id,
                            sale.tier.value_or(-1)));
        Engine::IStoreService::Current().GaveNothing();
        return;
    }
    Tier& tier = *Tiers()[static_cast<std::size_t>(*sale.tier)];
    // An Unavailable tier is claimed too, since it has been paid for; the order of tiers is not
    // enforced here.
    if (tier.Status() != TierStatus::Claimed) {
        tier.setStatus(TierStatus::Claimed);
    } else {
        // Paid for twice, which its locked button does not let happen: the second payment gives all the same.
        Log::Warning(
            Format("The tier {0} of offer {1} was bought when it was claimed already.", tier.Id(), id));
        give(tier);
    }
}

// None if no tier is available, and also if the available one is not sold for a store price.
std::optional<OfferIAPId> ProgressionOffer::StorePrice() {
    const auto available = std::ranges::find_if(
        Tiers(), [](const auto& tier) { return tier->Status() == TierStatus::Available; });
    return available != Tiers().end() ? (*available)->Data().Price().Iap() : std::nullopt;
}

// Only an offer that is still active when time runs out is ended here and adds passRate to the
// offer rate.
void ProgressionOffer::endTimer() {
    if (Status() != OfferStatus::Active) {
        return; // Claimed in full already.
    }
    deactivate(0);
    OffersController::offerRate.set(OffersController::offerRate.get() + passRate);
}

} // namespace Game
