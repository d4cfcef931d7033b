/*
 * Runs the shop window's sale refresh, paid with gems or an ad, and its free rewards for ads. An
 * ad method puts its reward into AdController::giveReward and then asks for the ad, so the grant
 * lies in the callback and not in the click. That slot is shared, so a later click replaces the
 * reward set before. The ways to refresh the sale meet in refreshSale, which stores the date and
 * tells the listeners.
 */
#include "game/economy/shop/ShopPopup.h"

#include "engine/platform/Preferences.h"
#include "game/app/SaveController.h"
#include "game/app/ads/AdController.h"
#include "game/app/audio/AudioController.h"
#include "game/app/timers/Timer.h"
#include "game/app/windows/UIController.h"
#include "game/economy/Currency.h"
#include "game/economy/shop/ShopController.h"
#include "game/economy/shop/ShopSet.h"

namespace Game {

namespace {
constexpr std::string_view RefreshDateKey = "CHIPS_SALE_REFRESH_DATE";
constexpr int RefreshPrice = 5;
constexpr int FreeCoins1 = 60;
constexpr int FreeCoins2 = 90;
constexpr int FreeSetEnergy = 15;

void play(Ref<Engine::AudioSource> AudioController::*sound) {
    if (const AudioController* audio = (*AudioController::instance).Get()) {
        AudioController::play((audio->*sound).Get());
    }
}
} // namespace

void ShopPopup::Describe(Engine::Class<ShopPopup>& type) {
    type.Field("chipsSaleRefreshAdButton", &ShopPopup::chipsSaleRefreshAdButton);
    type.Field("chipsSaleRefreshButton", &ShopPopup::chipsSaleRefreshButton);
    type.Field("gems2Item", &ShopPopup::gems2Item);
    type.Field("freeCoinsTimer", &ShopPopup::freeCoinsTimer).Required();
    type.Field("freeShopSetTimer", &ShopPopup::freeShopSetTimer).Required();
    type.Field("freeCoinsContent", &ShopPopup::freeCoinsContent);
    type.Field("freeCoinsPrice", &ShopPopup::freeCoinsPrice);
    type.Field("freeCoinsWait", &ShopPopup::freeCoinsWait);
    type.Field("onChipsSaleRefreshed", &ShopPopup::onChipsSaleRefreshed);
    type.Action("chipsSaleRefreshAdClick", &ShopPopup::chipsSaleRefreshAdClick);
    type.Action("chipsSaleRefreshClick", &ShopPopup::chipsSaleRefreshClick);
    type.Action("freeCoinsWatch1", &ShopPopup::freeCoinsWatch1);
    type.Action("freeCoinsWatch2", &ShopPopup::freeCoinsWatch2);
    type.Action("freeShopSetWatch", &ShopPopup::freeShopSetWatch);
}

Engine::DateTime ShopPopup::chipsSaleRefreshDate() {
    // An absent key yields the default text and an unreadable date the fallback, so the caller
    // gets a date in both cases.
    return Engine::DateTime::Parse(Engine::Preferences::Current().GetString(RefreshDateKey, "2021-01-01"))
        .value_or(Engine::DateTime(2021, 1, 1));
}

void ShopPopup::OnFrame() {
    const bool waiting = freeCoinsTimer->ticking;
    // The objects are touched when the state changes, not on every frame. The wait object alone is
    // compared, so the two have to be switched together.
    if (freeCoinsPrice && freeCoinsWait && freeCoinsWait->IsActiveSelf() != waiting) {
        freeCoinsWait->SetActive(waiting);
        freeCoinsPrice->SetActive(!waiting);
    }
}

void ShopPopup::updateView() {
    if (chipsSaleRefreshAdButton) {
        chipsSaleRefreshAdButton->SetActive(false);
    }
    if (chipsSaleRefreshButton) {
        chipsSaleRefreshButton->SetActive(true);
    }
    for (const Ref<SceneObject>& shown :
         {gems2Item, Ref<SceneObject>(&freeCoinsTimer->Object()), freeCoinsContent}) {
        if (shown) {
            shown->SetActive(true); // Ads are always needed here.
        }
    }
    ShopController::instance->refreshSets();
    // The first showing finds no date, so the sale is filled here; refreshSale saves one, which
    // keeps later showings from replacing the goods.
    if (!Engine::Preferences::Current().Has(RefreshDateKey)) {
        refreshSale();
    }
}

void ShopPopup::refreshSale() {
    // Saved before the listeners run, so that one asking for chipsSaleRefreshDate gets the new
    // date.
    SaveController::save(RefreshDateKey, Engine::Time::Utc().ToText());
    onChipsSaleRefreshed.Invoke();
}

void ShopPopup::chipsSaleRefreshClick() {
    // Exactly 5 gems are enough; with 4 the player is led to the gems and nothing is spent.
    if (Currency::gems->value() < RefreshPrice) {
        ShopController::instance->showShop("Gems");
        return;
    }
    Currency::gems->spend(RefreshPrice, "ChipsSaleRefresh");
    play(&AudioController::purchaseSound);
    refreshSale();
}

void ShopPopup::chipsSaleRefreshAdClick() {
    *AdController::giveReward = [self = Ref(this)] {
        play(&AudioController::purchaseSound);
        // The window may be gone by the time the reward comes, so it is held as a Ref and tested.
        if (self) {
            self->refreshSale();
            self->updateView();
        }
    };
    AdController::instance->ShowRewarded("chips_sale_refresh");
}

void ShopPopup::freeCoinsWatch1() {
    *AdController::giveReward = [timer = freeCoinsTimer] {
        Currency::coins->add(FreeCoins1, "free_coins_1");
        UIController::showPopup("FreeCoins1Popup");
        play(&AudioController::coinsSound);
        // The coins are paid even if the timer is gone; while it ticks, OnFrame shows the wait in
        // place of the price.
        if (timer) {
            timer->startTimer();
        }
    };
    AdController::instance->ShowRewarded("free_coins_1");
}

// The second step replaces the first one's window and adds 90 to its 60, 150 in all; it leaves the
// countdown that the first step started as it is.
void ShopPopup::freeCoinsWatch2() {
    *AdController::giveReward = [] {
        Currency::coins->add(FreeCoins2, "free_coins_2");
        UIController::hidePopup("FreeCoins1Popup");
        UIController::showPopup("FreeCoins2Popup");
        play(&AudioController::coinsSound);
    };
    AdController::instance->ShowRewarded("free_coins_2");
}

void ShopPopup::freeShopSetWatch(ShopSetConfig& /*set*/) {
    *AdController::giveReward = [timer = freeShopSetTimer] {
        Currency::energy->add(FreeSetEnergy, "FreeShopSetWatch");
        // Started before the sets are refreshed, so that a refresh that reads the timer finds it
        // running.
        if (timer) {
            timer->startTimer();
        }
        if (*ShopController::instance) {
            ShopController::instance->refreshSets();
        }
    };
    AdController::instance->ShowRewarded("free_shop_set_1");
}

} // namespace Game
