/*
 * Answers a request for the advertising id from the settings, through the queue of platform
 * callbacks.
 */
#include "engine/platform/Consent.h"

#include "engine/core/AppStatic.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

namespace Engine {

namespace {
class LocalConsent final : public IConsentService {
public:
    void RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) override {
        // The id is read when asked for, so a setting changed before the answer runs does not
        // alter it.
        PostPlatformCallback([answer = std::move(answer), id = Settings::Get("advertisingId")] {
            answer({id, !id.empty(), id.empty() ? "This device has no advertising id" : ""});
        });
    }
};

AppStatic<LocalConsent> consent;
} // namespace

IConsentService& IConsentService::Current() {
    return *consent;
}

} // namespace Engine
