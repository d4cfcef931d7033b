/*
 * Opens an application's store page as a link or, without a store address, as a card made from a
 * template and kept across scene loads. Close removes the card before it takes the app's focus
 * away and gives it back.
 */
#include "engine/platform/store/StorePage.h"

#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/text/Translation.h"

namespace Engine {

void StorePageCard::Describe(Class<StorePageCard>& type) {
    type.Field("application", &StorePageCard::application).Required();
    type.Action("Close", &StorePageCard::Close);
}

void StorePageCard::Open(std::string_view applicationId) {
    // The id is appended as it is, so the setting must end exactly where the id begins.
    if (const std::string store = Settings::Get("storeDetailsUrl"); !store.empty()) {
        Device::OpenLink(store + std::string(applicationId));
        return;
    }
    SceneObject& card = Instantiate(Content::Current().Template("ui/platform/StorePage"));
    Scene::KeepAcrossLoads(card);
    Translation::Apply(card);
    Text& application = *card.GetComponent<StorePageCard>()->application;
    application.SetText(applicationId);
    // Without an id, the label's whole object is hidden.
    application.Object().SetActive(!applicationId.empty());
}

void StorePageCard::Close() {
    DestroyNow(&Object());
    // Not while it shows: an app without the focus takes no taps, and the card's own would be lost.
    App::Current().SetFocused(false);
    App::Current().SetFocused(true);
}

} // namespace Engine
