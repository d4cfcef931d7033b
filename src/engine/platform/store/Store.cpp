/*
 * Sells products through a sandbox sheet and keeps a record of each paid purchase in Preferences
 * until it is confirmed. A yes on the sheet leads to Pay, which writes the record before the
 * buyer's answer is posted. Grant runs the game's grant and then has Confirm delete the record,
 * unless GaveNothing was called meanwhile. DeliverPending turns the remaining records back into
 * products and hands them to the button that bought them or to GrantUnclaimed.
 */
#include "engine/platform/store/Store.h"

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/store/SandboxSheet.h"
#include "engine/platform/store/StoreButton.h"

#include <set>

namespace Engine {

namespace {
/// Each paid purchase until it is confirmed, by its transaction: its product, its buyer and what was sold.
/// Records stored before the game said what it sold have no "sold".
constexpr std::string_view PendingPrefix = "SANDBOX_PENDING_";

std::string PendingKey(std::string_view transaction) {
    return std::string(PendingPrefix) + std::string(transaction);
}

std::string NewTransaction() {
    constexpr std::string_view CountKey = "SANDBOX_TRANSACTIONS";
    // Runs from 1 to 999,999 and then starts again: a stored 41 gives 42, and 999,999 gives 1, so
    // the number always fits the six digits below.
    const int number = Preferences::Current().GetInt(CountKey) % 999'999 + 1;
    Preferences::Current().SetInt(CountKey, number);
    return "sandbox-" + Padded(number, 6);
}

/// Gives it the transaction, and a receipt in the nested form that a store's has.
Product Receipted(Product product, std::string transaction) {
    product.transactionID = std::move(transaction);
    const Json purchase = Json::Object{{"productId", product.storeSpecificId},
                                       {"purchaseToken", "token-" + product.transactionID}};
    // Each level is turned into text before it goes into the next one, so a reader parses the
    // receipt, then its Payload, and then the "json" in that.
    const Json payload = Json::Object{{"json", purchase.Dump()}};
    const Json receipt = Json::Object{
        {"Store", "Sandbox"}, {"TransactionID", product.transactionID}, {"Payload", payload.Dump()}};
    product.receipt = receipt.Dump();
    return product;
}

/// To the StoreButton at that path when there is one, else to whoever grants purchases without a button.
void Deliver(const Product& product, const std::string& buyer) {
    const SceneObject* object = buyer.empty() ? nullptr : Scene::Current().Find(buyer);
    if (StoreButton* button = object ? object->GetComponent<StoreButton>() : nullptr) {
        button->Complete(product);
    } else {
        IStoreService::Current().GrantUnclaimed(product, buyer);
    }
}

class SandboxStore final : public IStoreService, public Tracked {
public:
    std::optional<Product> Find(std::string_view productId) const override {
        // Each product is a copy, so filling in a missing storeSpecificId leaves the catalog as it
        // was.
        for (Product product : Content::Current().Load<StoreCatalog>("store/Catalog").products) {
            if (product.id == productId) {
                product.storeSpecificId =
                    product.storeSpecificId.empty() ? product.id : product.storeSpecificId;
                return product;
            }
        }
        return std::nullopt;
    }

    void Purchase(std::string_view productId, std::string buyer, std::string sold, Answer answer) override {
        std::optional<Product> product = Find(productId);
        if (product) {
            product->sold = std::move(sold);
        }
        if (!product) {
            Log::Warning(Format("The store's catalog has no product '{0}'", productId));
            // Even a failure carries a product with the requested id, so the caller can tell which
            // purchase it belongs to.
            Report(answer, {{.id = std::string(productId)}, PurchaseFailure::unknownProduct});
        } else if (sheet) {
            Report(answer, {*product, PurchaseFailure::anotherPending});
        } else {
            sheet = &SandboxSheet::Show(*product);
            // The product and the buyer are captured by value, because the sheet is answered long
            // after this call has returned.
            sheet->Answered.Subscribe(this, [this, answer, buyer, offered = *product](bool bought) {
                Report(answer, bought ? PurchaseResult{Pay(offered, buyer)}
                                      : PurchaseResult{offered, PurchaseFailure::cancelled});
            });
        }
    }

    void Confirm(const Product& product) override {
        Preferences::Current().Delete(PendingKey(product.transactionID));
    }

    void DeliverPending() override {
        for (const auto& [key, value] : Preferences::Current().All()) {
            if (!key.starts_with(PendingPrefix)) {
                continue;
            }
            const std::string_view transaction = std::string_view(key).substr(PendingPrefix.size());
            // Marked before the record is read, so an unreadable one is logged once in a run and
            // not at each call.
            if (!delivered.emplace(transaction).second) {
                continue;
            }
            const std::string* text = std::get_if<std::string>(&value);
            const std::optional<Json> record = text ? Json::Parse(*text) : std::nullopt;
            std::string id;
            std::string buyer;
            std::string sold;
            if (!record || !record->Read("product", id) || !record->Read("buyer", buyer) ||
                !record->Read("sold", sold) || id.empty()) {
                Log::Error(Format("The pending purchase '{0}' cannot be read, so it is kept as it is.", key));
                continue;
            }
            Log::Info(
                Format("The purchase '{0}' was paid for and not yet granted: it is delivered now.", id));
            // A product that has left the catalog was still paid for, so it is delivered with just
            // its ids.
            Product product = Find(id).value_or(Product{.id = id, .storeSpecificId = id});
            product.sold = std::move(sold);
            // Posted and not delivered here, because a delivery can end in Confirm, which deletes
            // a record while this loop goes through them.
            PostPlatformCallback([product = Receipted(std::move(product), std::string(transaction)), buyer] {
                Deliver(product, buyer);
            });
        }
    }

private:
    static void Report(const Answer& answer, const PurchaseResult& result) {
        PostPlatformCallback([answer, result] { answer(result); });
    }

    /// Stored with the frame's other writes, so that a game killed before the grant still finds it pending.
    Product Pay(const Product& product, const std::string& buyer) {
        Product paid = Receipted(product, NewTransaction());
        // This purchase reaches its buyer through the answer, so a DeliverPending in the same run
        // must pass over its record.
        delivered.insert(paid.transactionID);
        Preferences::Current().SetString(
            PendingKey(paid.transactionID),
            Json(Json::Object{{"product", paid.id}, {"buyer", buyer}, {"sold", paid.sold}}).Dump());
        return paid;
    }

    Ref<SandboxSheet> sheet;
    /// The transactions of this run's purchases and of those delivered again, which it delivers no more.
    std::set<std::string, std::less<>> delivered;
};

AppStatic<SandboxStore> store;
} // namespace

// The transaction, the receipt and `sold` are not described, since they belong to a purchase and
// not to the catalog.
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

void IStoreService::Grant(const Product& product, const std::function<void()>& grant) {
    // From here on `withheld` is false, and GaveNothing can make it true. The previous value is
    // kept, so that a grant inside another one has its own answer and does not change the outer
    // one's.
    const std::optional<bool> outer = std::exchange(withheld, false);
    try {
        grant();
    } catch (...) {
        // A grant that throws is not confirmed, so its purchase stays pending; the outer state is
        // put back first.
        withheld = outer;
        throw;
    }
    // Takes this grant's answer and puts the outer state back in one step. There is a value to
    // read, because a nested Grant restores what it found.
    const bool gaveNothing = *std::exchange(withheld, outer);
    if (!gaveNothing) {
        Confirm(product);
    } else {
        Log::Warning(Format("The purchase '{0}' could not be granted now: it stays pending, and is delivered "
                            "again at the next start.",
                            product.id));
    }
}

void IStoreService::GaveNothing() {
    if (withheld) {
        withheld = true;
    }
}

void IStoreService::GrantUnclaimed(const Product& product, const std::string& buyer) {
    if (PurchaseUnclaimed.HasSubscribers()) {
        // The listeners run inside the grant, so a GaveNothing from one of them keeps the purchase
        // pending.
        Grant(product, [&] { PurchaseUnclaimed.Raise(product, buyer); });
    } else {
        Log::Warning(Format("Nothing grants the purchase '{0}' here: it stays pending.", product.id));
    }
}

} // namespace Engine
