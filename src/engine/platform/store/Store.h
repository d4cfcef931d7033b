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
class IStoreService {
public:
    using Answer = std::function<void(const PurchaseResult&)>;

    [[nodiscard]] static IStoreService& Current();
    virtual ~IStoreService() = default;

    [[nodiscard]] virtual std::optional<Product> Find(std::string_view productId) const = 0;
    /// `answer` runs once, in a later platform phase.
    virtual void Purchase(std::string_view productId, Answer answer) = 0;

    /// A purchase was paid for after its StoreButton was destroyed. Whoever grants purchases must listen.
    Event<const Product&> PurchaseUnclaimed;
};

} // namespace Engine
