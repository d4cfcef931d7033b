#pragma once

#include "engine/platform/store/Store.h"
#include "game/app/SaveController.h"

namespace Game {

/// Grants each completed store purchase by its product id, and then reports it.
class IAPController final : public Engine::Component {
public:
    static void Describe(Engine::Class<IAPController>& type);

    /// Bind a store button's completion to this, or to a grant of its own followed by `finishPurchase`.
    static void onPurchaseComplete(const Engine::Product& product);
    static void GetPurchaseReward(const Engine::Product& product);
    /// What follows every grant: the first-purchase flags, the reports, and the wait window hides.
    static void finishPurchase(const Engine::Product& product);
    /// Closes the wait window of a purchase that did not go through; a tap refused because another purchase
    /// is still open leaves it to that one.
    static void purchaseFailed(Engine::PurchaseFailure failure);
    [[nodiscard]] static std::string ToStringRevenue(float revenue);

    static inline Instance<IAPController> instance;
    /// Whole dollars by product id, for the reports.
    static const Engine::OrderedMap<std::string, int>& prices();
    static constexpr double _correctPriceValue = 0.7;

    static inline StoredInt firstPurchase{"FIRST_PURCHASE", 0};
    static inline StoredInt firstPurchaseAfter7Days{"FIRST_PURCHASE_AFTER_7DAYS", 0};
    static inline StoredInt removeAds{"REMOVE_ADS", 0};
    static inline StoredInt maxBoughtGemsSlot{"MAX_BOUGHT_GEMS_SLOT", -1}; ///< Written by nothing.

private:
    void OnWake() override;
};

} // namespace Game
