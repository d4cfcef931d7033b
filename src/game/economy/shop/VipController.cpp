/*
 * Switches the subscription on and off, and asks for a rating in the store. setVip stores the flag
 * and then brings buttons, windows and energy in line with it. The rating goes from showPopup
 * through rateClick to the store page, and ends in OnAppFocus when the player returns.
 */
#include "game/economy/shop/VipController.h"

#include "engine/platform/Settings.h"
#include "engine/platform/store/StorePage.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/app/windows/UIController.h"
#include "game/economy/Currency.h"

namespace Game {

void VipController::Describe(Engine::Class<VipController>& type) {
    type.Field("vipButtons", &VipController::vipButtons);
    type.Field("androidText", &VipController::androidText);
    type.Field("iOSText", &VipController::iOSText);
    type.Action("showPopup", &VipController::showPopup);
    type.Action("pauButtonClick", &VipController::pauButtonClick);
}

void VipController::OnFirstFrame() {
    updateButtons();
    if (androidText && iOSText) {
        androidText->SetActive(true);
        iOSText->SetActive(false);
    }
}

void VipController::setVip(bool v) {
    Log::Info(Format("setVip: {0}", v));
    // Stored first, because updateButtons reads the flag back. Without an instance the buttons are
    // left to OnFirstFrame, which reads the same flag.
    vip.set(v ? 1 : 0);
    if (*instance) {
        instance->updateButtons();
    }
    if (v) {
        UIController::hidePopupIfAny("VipPopup");
        UIController::hidePopupIfAny("EnergyPopup");
        // Tops up but does not take away: 150 becomes 200, while 250 stays. Switching VIP off
        // leaves the energy as it is.
        if (Currency* energy = Currency::find(ItemType::Energy); energy && energy->value() < VipEnergy) {
            energy->resetValue(VipEnergy);
        }
    }
    if (Popup* inventory = UIController::findPopup("InventoryPopup");
        inventory && inventory->Object().IsActiveSelf()) {
        inventory->Object().SetActive(false); // Again, so that it refreshes.
        inventory->Object().SetActive(true);
    }
}

void VipController::showPopup(std::string_view placement) {
    // Set before the window opens, so that what runs at its opening can already read it.
    from = std::string(placement);
    UIController::showPopup("VipPopup");
}

void VipController::updateButtons() const {
    for (const Ref<SceneObject>& button : vipButtons) {
        if (button) {
            button->SetActive(vip.get() == 0);
        }
    }
}

void RateController::Describe(Engine::Class<RateController>& type) {
    type.Field("ratePopup", &RateController::ratePopup).Required();
    type.Action("showPopup", &RateController::showPopup);
    type.Action("rateClick", &RateController::rateClick);
}

void RateController::showPopup() {
    lastSessionShown = AnalyticsController::SESSIONS_COUNT.get();
    if (Popup* popup = ratePopup->GetComponent<Popup>()) {
        popup->showPopup();
    } else {
        ratePopup->SetActive(true);
    }
}

void RateController::rateClick() {
    // Set before the store opens, so that OnAppFocus can tell this return from others. The flag is
    // not stored: if the app is closed meanwhile, rated stays 0.
    rateUsClicked = true;
    Engine::StorePageCard::Open(Engine::Settings::Get("bundleId"));
}

void RateController::OnAppFocus(bool focused) {
    // Coming back after the click is what counts as rated, whatever was done in the store. As
    // rated is stored, this passes once.
    if (!focused || !rateUsClicked || rated.get() != 0) {
        return;
    }
    rated.set(1);
    if (Popup* popup = ratePopup->GetComponent<Popup>()) {
        popup->hidePopup();
    } else {
        ratePopup->SetActive(false);
    }
}

} // namespace Game
