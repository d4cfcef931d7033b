/*
 * Turns a click into a purchase, and the store's answer into a call on one of two callback lists.
 * Waking subscribes Buy to the button; Buy passes the store service a callback that ends in
 * PurchaseFailed, in Complete, or, once the component is gone, in a grant without it.
 */
#include "engine/platform/store/StoreButton.h"

#include "engine/Engine.h"
#include "engine/platform/store/SandboxSheet.h"

namespace Engine {

void StoreButton::Describe(Class<StoreButton>& type) {
    type.Base<Component>();
    type.Field("productId", &StoreButton::productId);
    type.Field("title", &StoreButton::title);
    type.Field("button", &StoreButton::button);
    type.Field("onPurchaseComplete", &StoreButton::PurchaseCompleted);
    type.Field("onPurchaseFailed", &StoreButton::PurchaseFailed);
}

void StoreButton::OnWake() {
    if (!button) {
        button = GetComponent<Button>();
    }
    button->Clicked.Subscribe(this, &StoreButton::Buy);
}

void StoreButton::Buy() {
    if (!IsEnabled()) {
        return;
    }
    // Taken now and captured by value, as the object may be gone when the answer comes.
    const std::string buyer = Object().Path();
    const SandboxSheet* waiting = SandboxSheet::Shown();
    IStoreService::Current().Purchase(productId, buyer, sold,
                                      [self = Ref(this), buyer](const PurchaseResult& result) {
                                          if (self && result.failure) {
                                              self->PurchaseFailed.Invoke(*result.failure);
                                          } else if (self) {
                                              self->Complete(result.product);
                                          } else if (!result.failure) {
                                              // With nobody left to tell, a failure is dropped,
                                              // but a purchase that went through must still be
                                              // granted.
                                              IStoreService::Current().GrantUnclaimed(result.product, buyer);
                                          }
                                      });
    // A sheet that was already up before the call keeps its title.
    if (SandboxSheet* sheet = SandboxSheet::Shown(); sheet && sheet != waiting && !title.empty()) {
        sheet->SetTitle(title);
    }
}

void StoreButton::Complete(const Product& product) {
    IStoreService::Current().Grant(product, [&] { PurchaseCompleted.Invoke(product); });
}

} // namespace Engine
