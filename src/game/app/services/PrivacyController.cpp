/*
 * Shows the stored tracking consent on the window's toggle and stores a new value through the
 * setIdfaConfirmed action. The advertising id is requested at the first frame just to log it in
 * short form.
 */
#include "game/app/services/PrivacyController.h"

#include "engine/platform/Consent.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace Game {

namespace {
constexpr std::string_view TrackingKey = "IDFA_CONFIRMED";
} // namespace

void PrivacyController::Describe(Engine::Class<PrivacyController>& type) {
    type.Field("idfaToggle", &PrivacyController::idfaToggle).Required();
    type.Action("okClick", &PrivacyController::okClick);
    type.Action("setIdfaConfirmed", &PrivacyController::setIdfaConfirmed);
}

void PrivacyController::OnFirstFrame() {
    // Set without notifying, so that showing the stored value does not run the toggle's own
    // listeners as if the player had switched it.
    idfaToggle->SetOnWithoutNotify(idfaConfirmed());
    Engine::IConsentService::Current().RequestAdvertisingId([](const Engine::AdvertisingId& answer) {
        Log::Info(Format("-----IDFA on Start: {0}", Engine::Device::Abridged(answer.id)));
    });
}

bool PrivacyController::idfaConfirmed() {
    return Engine::Preferences::Current().GetInt(TrackingKey) != 0;
}

void PrivacyController::setIdfaConfirmed(bool value) {
    SaveController::save(TrackingKey, value ? 1 : 0);
}

// Stores nothing: the consent is written by setIdfaConfirmed, not by this button.
void PrivacyController::okClick() const {
    Log::Info(Format("-----PrivacyController okClick idfa {0}", idfaToggle->IsOn()));
    Log::Info("-----continueLaunch");
}

} // namespace Game
