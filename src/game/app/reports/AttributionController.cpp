/*
 * Starts the attribution service on the component's first frame, keeps the advertising and vendor
 * identifiers in static fields, and passes named events on to the service. The event methods are
 * static and need no component, but the service is started in OnFirstFrame, so that comes first.
 */
#include "game/app/reports/AttributionController.h"

#include "engine/platform/Consent.h"
#include "engine/platform/Device.h"
#include "engine/platform/Reporting.h"
#include "engine/platform/Settings.h"

namespace Game {

void AttributionController::OnFirstFrame() {
    Engine::IAttributionService::Current().Start(Engine::Settings::Get("attributionDevKey"),
                                                 Engine::Settings::Get("storeApplicationId"));
    Engine::IConsentService::Current().RequestAdvertisingId([](const Engine::AdvertisingId& answer) {
        Log::Info(Format("advertisingId {0} {1} {2}", Engine::Device::Abridged(answer.id),
                         answer.trackingEnabled, answer.error));
        // The answer arrives through a callback, so a reader of this field may come before it is
        // set.
        ADVERTISING_IDENTIFIER = answer.id;
    });
    // SendSubscribeData puts this value into its form, so this must have run before a subscription
    // is reported.
    VENDOR_IDENTIFIER = Engine::Device::Id();
    Log::Info("VENDOR_IDENTIFIER (device.id): " + Engine::Device::Abridged(*VENDOR_IDENTIFIER));
}

void AttributionController::sendEvent(std::string_view name) {
    Log::Info(name);
    Engine::IAttributionService::Current().SendEvent(name);
}

void AttributionController::TrackAd(std::string_view adType) {
    Engine::IAttributionService::Current().SendEvent("ad_view", {{"ad_type", adType}});
    Engine::IAttributionService::Current().SendEvent("ad_watched");
}

} // namespace Game
