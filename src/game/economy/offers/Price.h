#pragma once

#include "game/Forward.h"

namespace Engine {
class StoreButton;
} // namespace Engine

namespace Game {

enum class PriceType { Free, Ad, Coins, Gems, Iap };

/// The store products of offers: the value is whole dollars, the name the product id.
enum class OfferIAPId {
    offer3 = 3,
    offer5 = 5,
    offer7 = 7,
    offer10 = 10,
    offer15 = 15,
    offer20 = 20,
    offer50 = 50,
    offer100 = 100,
    offer1 = 1
};

/// A price as it is written in content.
struct Price {
    static void Describe(Engine::Class<Price>& type);

    Price() = default;
    Price(PriceType type, int price) : _type(type), _price(price) {}
    [[nodiscard]] static Price CreateRealMoneyPrice(OfferIAPId product);

    [[nodiscard]] PriceType Type() const { return _type; }
    [[nodiscard]] std::optional<int> Cost() const;
    [[nodiscard]] std::optional<OfferIAPId> Iap() const;

    PriceType _type = PriceType::Free;
    OfferIAPId _iapId = OfferIAPId::offer1;
    int _price = 0; ///< Coins or gems.
};

enum class AmountType { Original, FirstPurchase, Offers };

/// An amount to pay or show, perhaps with a bonus in per cent over an original amount.
class IValueAmount {
public:
    virtual ~IValueAmount() = default;

    [[nodiscard]] virtual AmountType Type() const = 0;
    [[nodiscard]] virtual int Bonus() const = 0;
    [[nodiscard]] virtual int Current() const = 0;
    [[nodiscard]] virtual std::optional<int> Original() const = 0;
};

class Amount final : public IValueAmount {
public:
    static constexpr int FullPercent = 100;

    Amount(AmountType type, int original, int bonus);
    Amount(AmountType type, int amount, int bonus, int correction);
    [[nodiscard]] static Amount CreateOriginal(int price) { return {AmountType::Original, price, 0}; }
    [[nodiscard]] static Amount CreateFirstPurchase(int price, int percent) {
        return {AmountType::FirstPurchase, price, percent};
    }
    [[nodiscard]] static Amount CreateAmountCorrect(int price, int bonus, int correction) {
        return {AmountType::FirstPurchase, price, bonus, correction};
    }

    [[nodiscard]] AmountType Type() const override { return type; }
    [[nodiscard]] int Bonus() const override { return bonus; }
    [[nodiscard]] int Current() const override { return current; }
    [[nodiscard]] std::optional<int> Original() const override;

private:
    int _original;
    AmountType type;
    int bonus;
    int current;
};

using Claim = std::function<void()>;

/// A price that can be paid, made for one press.
class IProductPrice {
public:
    virtual ~IProductPrice() = default;

    [[nodiscard]] virtual std::unique_ptr<IValueAmount> Value() const = 0;
    /// Runs `claim` once it is paid for; a short balance pays nothing and runs nothing.
    virtual void pay(Claim claim) = 0;
    void addReward(const Claim& claim) const {
        if (claim) {
            claim();
        }
    }

    Engine::Event<> Refreshed; ///< For views that redraw a price that changes.
};

/// Free, rewarded ad, coins, gems or store; null, with a warning, for any other kind.
[[nodiscard]] std::unique_ptr<IProductPrice> GetProducrPrice(const Price& price, std::string_view alias);

/// The name of the store product, "offer5".
[[nodiscard]] std::string productId(OfferIAPId product);

/// What an offer's store button sells: the offer, the tier of a progression offer and the dollars. The store
/// keeps it with the purchase until the purchase is granted, so that a purchase delivered again at a later
/// start gives exactly what was paid for, whatever the offers show by then.
struct OfferSale {
    int offer = 0;           ///< Its id.
    std::optional<int> tier; ///< The index of a progression offer's tier; none for an offer of one price.
    int dollars = 0;

    /// The store's text of it: {"offer":1,"dollars":5}.
    [[nodiscard]] std::string ToText() const;
    /// None for an empty text, as a purchase stored before sales were kept with it has, or one that names
    /// no sale.
    [[nodiscard]] static std::optional<OfferSale> Parse(std::string_view text);
};

struct PurchaseButtonVariant {
    static void Describe(Engine::Class<PurchaseButtonVariant>& type);

    PriceType Type = PriceType::Free;
    Ref<SceneObject> Button;
    Ref<Engine::Text> Title;
};

/// A buy button that shows the look of its price's kind, and pays.
class PurchaseButton final : public Engine::Component {
public:
    static void Describe(Engine::Class<PurchaseButton>& type);

    using LockTest = std::function<bool()>;
    void Setup(const Price& price, std::string alias, Claim claimed, LockTest isLocked);
    /// What the store's sheet names, for a store price whose product other offers share.
    void SetStoreTitle(std::string title) const;
    /// What its store button sells, for a store price (see OfferSale).
    void Sells(const OfferSale& sale);
    void Refresh();
    void Claim();
    [[nodiscard]] const PurchaseButtonVariant* SelectView(PriceType type) const;
    void RefreshStatus() const;

    Game::Claim Claimed;
    LockTest IsLocked;

private:
    [[nodiscard]] bool locked() const { return IsLocked && IsLocked(); }

    Price _price;
    std::string _analyticsAlias;
    Ref<SceneObject> _lockedIndicator;
    std::vector<PurchaseButtonVariant> _buttonsView;
    Ref<Engine::StoreButton> _iapButton;
    const PurchaseButtonVariant* _currentButtonView = nullptr;
};

} // namespace Game
