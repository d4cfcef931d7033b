#pragma once

#include "engine/content/CallbackList.h"
#include "engine/platform/store/Store.h"
#include "engine/ui/Button.h"

namespace Engine {

/// Makes a button buy a product while this component is enabled. The answer arrives also when its window has
/// been hidden meanwhile; once it is destroyed, see IStoreService::PurchaseUnclaimed.
class StoreButton final : public Component {
public:
    static void Describe(Class<StoreButton>& type);

    [[nodiscard]] const std::string& ProductId() const { return productId; }
    void SetProductId(std::string value) { productId = std::move(value); }
    /// What the game sells through it, given back with the purchase as Product::sold.
    [[nodiscard]] const std::string& Sold() const { return sold; }
    void SetSold(std::string value) { sold = std::move(value); }
    /// What the button sells, when its product's title says less, as of a product that several offers share.
    /// The sandbox's sheet shows it; a real store names the product.
    void SetTitle(std::string value) { title = std::move(value); }

    CallbackList<Product> PurchaseCompleted;
    CallbackList<PurchaseFailure> PurchaseFailed;

    /// Grants a paid purchase through PurchaseCompleted, and confirms it to the store unless the grant gave
    /// nothing (see IStoreService::Grant).
    void Complete(const Product& product);

private:
    void OnWake() override;
    void Buy();

    std::string productId;
    std::string sold;
    std::string title;  ///< Empty: the product's own.
    Ref<Button> button; ///< By default the one on its object.
};

} // namespace Engine
