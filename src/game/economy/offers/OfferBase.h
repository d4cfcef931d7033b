#pragma once

#include "game/economy/items/Item.h"
#include "game/economy/offers/Price.h"

namespace Game {

class OfferButton;
class Timer;

enum class OfferStatus { None = -1, Inactive, Active, Finished, CanBeActivatedInChain };

struct OfferCondition {
    static void Describe(Engine::Class<OfferCondition>& type);

    int level = 0;                       ///< The lowest player level.
    int afterCompleteQuest = 0;          ///< The quest whose completion activates and shows it.
    int afterCompleteIsland = 0;         ///< From this island on, an active offer is shown.
    int additionalConditionEnergy = 999; ///< It activates only below this much energy.
    bool afterOpenGame = false;          ///< An active offer is shown at the start.
};

/// A time-limited offer: one asset each, with the state of the player's copy of it.
class OfferBase : public Engine::DataAsset {
public:
    static void Describe(Engine::Class<OfferBase>& type);

    [[nodiscard]] OfferStatus Status() const;
    void setStatus(OfferStatus value);
    [[nodiscard]] std::string OfferStatusKey() const { return Format("OFFER_{0}_STATUS", id); }
    [[nodiscard]] int cellId() const;
    void setCellId(int value);
    [[nodiscard]] Engine::DateTime canActivateTime() const;
    void setCanActivateTime(Engine::DateTime value);
    [[nodiscard]] int Priority() const { return _priority; }
    /// Shown within the last four hours.
    [[nodiscard]] bool Shown() const;

    [[nodiscard]] bool canActivate() const;
    [[nodiscard]] bool canActivateForQuest() const;

    static constexpr int FinishedCell = 100; ///< The field cell of a finished offer.

    [[nodiscard]] virtual std::optional<int> SaleValue() const = 0;
    /// What the store sells it for now, if it does: what a purchase stored without its sale, by an earlier
    /// version of the game, finds it by when it is delivered again at a start.
    [[nodiscard]] virtual std::optional<OfferIAPId> StorePrice() = 0;
    virtual void activate();
    /// The end action of its timer.
    virtual void endTimer() = 0;
    /// A completed store purchase while it was the offer shown last.
    virtual void buy() = 0;
    /// A completed store purchase of exactly that sale of this offer, whatever it shows now. An offer that
    /// is over by then (it ran out while the store's sheet was open, or before a start that delivered the
    /// purchase again) gives what was paid for, and is not finished a second time.
    virtual void buy(const OfferSale& sale) = 0;

    /// Finishes it, and makes its successor available after `activateDelay` hours.
    void deactivate(double activateDelay);
    void init(bool set);
    void initOnField();
    void setTimer(bool set);
    [[nodiscard]] OfferButton& CreateButton();

    /// The offer whose window or shop panel was shown last, to which a store purchase applies.
    static inline AppStatic<Ref<OfferBase>> instance;
    static inline AppStatic<Ref<OfferBase>> prevOffer;

    Engine::Event<OfferBase&> Deactivated;

    int id = 0;
    std::string title; ///< A localization key.
    int duration = 0;  ///< Seconds.
    int nextOfferId = 0;
    bool inChain = false;
    int buyRate = 0;
    int passRate = 0;
    OfferCondition condition;
    Ref<SceneObject> ShopPanelTemplate;
    Ref<SceneObject> ButtonTemplate; ///< Carries an OfferButton.
    bool ShowOnField = true;

    Ref<OfferButton> offerButton;
    Ref<Timer> timer;
    bool shown = false;
    Engine::DateTime lastShown;

protected:
    void OnLoaded() override;

private:
    int _priority = 1;
    mutable OfferStatus status_ = OfferStatus::None;
    mutable std::optional<int> cellId_;
    mutable std::optional<Engine::DateTime> canActivateTime_;
};

/// An offer sold through the store, at a step of the dollar ladder that follows the player's offer rate.
class Offer final : public OfferBase {
public:
    static void Describe(Engine::Class<Offer>& type);

    /// The rows to show and grant.
    [[nodiscard]] const std::vector<OfferItem>& Items();
    [[nodiscard]] int priceId() const;
    void setPriceId(int value);
    [[nodiscard]] std::optional<int> SaleValue() const override { return saleValue; }
    /// The product of its price step, which its store button sells.
    [[nodiscard]] std::optional<OfferIAPId> StorePrice() override;
    void activate() override;
    void findPrice();
    void buy() override;
    void buy(const OfferSale& sale) override;
    void endTimer() override;
    void clearItemsSave() { _itemsSave.clear(); }

    Ref<SceneObject> PopupTemplate;
    Price price;
    std::string oldPrice;
    int saleValue = 0;
    std::vector<OfferItem> _items;

protected:
    void OnLoaded() override;

private:
    /// The rows that it shows and grants at that price step.
    [[nodiscard]] std::vector<OfferItem> rowsAt(int step) const;
    void buyAt(int step);

    std::vector<OfferItem> _itemsSave;
    mutable int priceId_ = -1;
};

namespace OfferItemExtensions {
/// Opens the offer's window.
void Show(OfferBase& offer, std::string_view placement);
/// Grants the rows of currencies; true when a row held an item, which it does not grant.
bool Claim(const std::vector<OfferItem>* rows, std::string_view src, bool isPurchase);
} // namespace OfferItemExtensions

} // namespace Game
