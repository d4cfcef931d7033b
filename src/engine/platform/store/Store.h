#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Event.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {

enum class ProductType { consumable, nonConsumable, subscription };

/// What the store sells and, once it is bought, the proof of that.
struct Product {
    static void Describe(Class<Product>& described);

    std::string id; ///< The same in every store.
    std::string storeSpecificId;
    ProductType type = ProductType::consumable;
    std::string title;
    double localizedPrice = 0;
    std::string isoCurrencyCode = "USD";

    std::string transactionID;
    std::string receipt; ///< JSON. Never log it.
    /// What the game sold under the product (which offer, and at what price), as its button told the store.
    /// It comes back with the purchase, also when that is delivered again at a later start, so that the
    /// grant gives exactly what was paid for whatever the game shows by then. Empty when the button said
    /// nothing, or for a purchase stored by an earlier version of the game.
    std::string sold;
};

/// The products on sale: data/store/Catalog.yaml.
class StoreCatalog final : public DataAsset {
public:
    static void Describe(Class<StoreCatalog>& type);

    std::vector<Product> products;
};

enum class PurchaseFailure { cancelled, unknownProduct, anotherPending };

struct PurchaseResult {
    Product product;
    std::optional<PurchaseFailure> failure; ///< None when it was paid for.
};

/// The store that takes real money. Here it shows a SandboxSheet, and charges nothing.
///
/// As in a real store, a paid purchase stays pending until the game confirms it, and one that was never
/// confirmed (the game was killed between the payment and the grant) is delivered again at the next start.
class IStoreService {
public:
    using Answer = std::function<void(const PurchaseResult&)>;

    [[nodiscard]] static IStoreService& Current();
    virtual ~IStoreService() = default;

    [[nodiscard]] virtual std::optional<Product> Find(std::string_view productId) const = 0;
    /// `answer` runs once, in a later platform phase. `buyer` is the path of the object that bought it, to
    /// which a purchase that stays pending is delivered again, if it exists then; `sold` is kept with the
    /// pending purchase and given back as its Product::sold.
    virtual void Purchase(std::string_view productId, std::string buyer, std::string sold, Answer answer) = 0;
    /// The paid purchase has been granted: it is no longer pending. Call it in the frame of the grant, so
    /// that the grant and the confirmation are stored together or not at all.
    virtual void Confirm(const Product& product) = 0;
    /// Delivers the purchases that were paid for and never confirmed, each once in a run and in a later
    /// platform phase: to the StoreButton that bought it when it exists, else as PurchaseUnclaimed. Whoever
    /// grants purchases calls it once it listens.
    virtual void DeliverPending() = 0;

    /// Runs `grant` for a paid purchase and then confirms it, unless the grant called GaveNothing: a purchase
    /// that cannot be granted now stays pending, and is delivered again at a later start.
    void Grant(const Product& product, const std::function<void()>& grant);
    /// Said by a grant that found nothing to give for its purchase, such as an offer that is over. Outside a
    /// grant it changes nothing.
    void GaveNothing();
    /// Whether the grant under way has said GaveNothing.
    [[nodiscard]] bool Withheld() const { return withheld.value_or(false); }

    /// Raises PurchaseUnclaimed for a paid purchase whose StoreButton at `buyer` is gone, and confirms it
    /// when someone listens and gave something; without a listener it stays pending.
    void GrantUnclaimed(const Product& product, const std::string& buyer);

    /// A purchase was paid for after its StoreButton was destroyed, with the path that the button had.
    /// Whoever grants purchases must listen.
    Event<const Product&, const std::string&> PurchaseUnclaimed;

private:
    std::optional<bool> withheld; ///< Whether the grant under way gave nothing; none outside a grant.
};

} // namespace Engine
