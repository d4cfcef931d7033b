#include "engine/platform/store/Store.h"

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/store/SandboxSheet.h"

namespace Engine {

namespace {
/// Gives it a transaction, and a receipt in the nested form that a store's has.
Product Paid(Product product) {
    constexpr std::string_view CountKey = "SANDBOX_TRANSACTIONS";
    const int number = Preferences::Current().GetInt(CountKey) % 999'999 + 1;
    Preferences::Current().SetInt(CountKey, number);
    product.transactionID = "sandbox-" + Padded(number, 6);

    const Json purchase = Json::Object{{"productId", product.storeSpecificId},
                                       {"purchaseToken", "token-" + product.transactionID}};
    const Json payload = Json::Object{{"json", purchase.Dump()}};
    const Json receipt = Json::Object{
        {"Store", "Sandbox"}, {"TransactionID", product.transactionID}, {"Payload", payload.Dump()}};
    product.receipt = receipt.Dump();
    return product;
}

class SandboxStore final : public IStoreService, public Tracked {
public:
    std::optional<Product> Find(std::string_view productId) const override {
        for (Product product : Content::Current().Load<StoreCatalog>("store/Catalog").products) {
            if (product.id == productId) {
                product.storeSpecificId =
                    product.storeSpecificId.empty() ? product.id : product.storeSpecificId;
                return product;
            }
        }
        return std::nullopt;
    }

    void Purchase(std::string_view productId, Answer answer) override {
        const std::optional<Product> product = Find(productId);
        if (!product) {
            Log::Warning(Format("The store's catalog has no product '{0}'", productId));
            Report(answer, {{.id = std::string(productId)}, PurchaseFailure::unknownProduct});
        } else if (sheet) {
            Report(answer, {*product, PurchaseFailure::anotherPending});
        } else {
            sheet = &SandboxSheet::Show(*product);
            sheet->Answered.Subscribe(this, [answer, offered = *product](bool bought) {
                Report(answer, bought ? PurchaseResult{Paid(offered)}
                                      : PurchaseResult{offered, PurchaseFailure::cancelled});
            });
        }
    }

private:
    static void Report(const Answer& answer, const PurchaseResult& result) {
        PostPlatformCallback([answer, result] { answer(result); });
    }

    Ref<SandboxSheet> sheet;
};

AppStatic<SandboxStore> store;
} // namespace

void Product::Describe(Class<Product>& described) {
    described.Field("id", &Product::id);
    described.Field("storeSpecificId", &Product::storeSpecificId);
    described.Field("type", &Product::type);
    described.Field("title", &Product::title);
    described.Field("price", &Product::localizedPrice);
    described.Field("currency", &Product::isoCurrencyCode);
}

void StoreCatalog::Describe(Class<StoreCatalog>& type) {
    type.Field("products", &StoreCatalog::products);
}

IStoreService& IStoreService::Current() {
    return *store;
}

} // namespace Engine
