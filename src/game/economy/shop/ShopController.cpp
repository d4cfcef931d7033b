/*
 * Carries out what the shop's rows sell, for gems, coins, a watched ad or a store purchase.
 * Purchases with gems or coins check the wallet first and scroll to another section when it falls
 * short; ad rewards are left as a handler that runs later. Store purchases of gems and sets are
 * already paid for, so when no grant can be made they call GaveNothing, which lets IAPController
 * hold back its reports. The static instance and gemRowsPath let purchases reach the shop without
 * a reference to it.
 */
#include "game/economy/shop/ShopController.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/store/Store.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTweens.h"
#include "game/app/ads/AdController.h"
#include "game/app/audio/AudioController.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/app/timers/TimerController.h"
#include "game/app/windows/UIController.h"
#include "game/economy/Currency.h"
#include "game/economy/items/Item.h"
#include "game/economy/items/RewardPopup.h"
#include "game/economy/purchases/IAPController.h"
#include "game/economy/shop/ShopItem.h"
#include "game/economy/shop/ShopSet.h"

namespace Game {

namespace {
constexpr float ScrollSeconds = 1;
constexpr float ScrollMargin = 150;
constexpr int FirstAdEnergy = 30;
constexpr int AdEnergy = 10;
} // namespace

void ShopController::Describe(Engine::Class<ShopController>& type) {
    type.Field("chipsSaleContent", &ShopController::chipsSaleContent).Required();
    type.Field("boostersSaleContent", &ShopController::boostersSaleContent);
    type.Field("setsContent", &ShopController::setsContent).Required();
    type.Field("coinsContent", &ShopController::coinsContent).Required();
    type.Field("gemsContent", &ShopController::gemsContent).Required();
    type.Field("energyContent", &ShopController::energyContent);
    type.Field("_shopSetsList", &ShopController::_shopSetsList);
    type.Field("timers", &ShopController::timers);
    type.Action("showShop", &ShopController::showShop);
    type.Action("OpenChipSale", &ShopController::OpenChipSale);
    type.Action("buyEnergy100", &ShopController::buyEnergy100);
    type.Action("buyEnergyPack", &ShopController::buyEnergyPack);
    type.Action("showAdEnergy10", &ShopController::showAdEnergy10);
    type.Action("showAdPiggy", &ShopController::showAdPiggy);
    type.Action("buyCoins", &ShopController::buyCoins);
    type.Action("addGems", &ShopController::addGems);
    type.Action("buyItem", &ShopController::buyItem);
    type.Action("itemInfoShow", &ShopController::itemInfoShow);
}

void ShopController::OnWake() {
    // The path is static and outlives this shop, which lets addGemsOfGoneRow recognise a buyer
    // from a scene that has since been unloaded. Each entry of timers must be assigned, as it is
    // dereferenced without a test.
    instance = this;
    *gemRowsPath = gemsContent ? gemsContent->Path() : "";
    for (const Ref<Timer>& timer : timers) {
        TimerController::add(*timer);
        timer->init(false, false);
    }
}

void ShopController::updateViewBoostersSale() {
    Log::Info("updateViewBoostersSale titles: " +
              Engine::Preferences::Current().GetString("BOOSTERS_SALE_IDS"));
}

void ShopController::playPurchaseSound() {
    if (*AudioController::instance) {
        AudioController::play(AudioController::instance->purchaseSound);
    }
}

int ShopController::takeAdEnergy() {
    Engine::Preferences& stored = Engine::Preferences::Current();
    // The stored flag makes the larger amount a single event: the first call returns 30 and sets
    // it, later calls return 10. A window or marker that is not found is skipped, and the flag is
    // set all the same.
    if (stored.GetInt("ENERGY_AD_SHOWN") != 0) {
        return AdEnergy;
    }
    for (const auto& [window, marker] :
         {std::pair{"EnergyPopup", "Tween/WithVip/EnergyForAd/First"},
          {"ShopPopup", "Tween/Scroll View/Viewport/Content/EnergyContent/EnergyAd/First"}}) {
        if (Popup* popup = UIController::findPopup(window)) {
            if (SceneObject* first = popup->Object().Find(marker)) {
                first->SetActive(false);
            }
        }
    }
    stored.SetInt("ENERGY_AD_SHOWN", 1);
    return FirstAdEnergy;
}
// The text may sit on the object at the path or beneath it, and is found even while inactive. A
// missing object, a missing text and a text that is no number all give an empty result, so callers
// must test it before they take payment.
std::optional<int> ShopController::number(const SceneObject& row, std::string_view path) {
    const SceneObject* holder = row.Find(path);
    const auto* text =
        holder ? holder->GetComponentInChildren<Engine::Text>(Engine::Inactive::include) : nullptr;
    const std::optional<int> value = text ? Engine::ParseInt(text->GetText()) : std::nullopt;
    if (!value) {
        Log::Error(
            Format("The shop's row '{0}' has no number at '{1}', so it cannot be bought.", row.Name(), path));
    }
    return value;
}

void ShopController::showShop(std::string_view section) {
    // The routine outlives this call, so it gets its own string; a view could dangle after the
    // first wait.
    StartRoutine(scrollTo(std::string(section)));
}

Routine ShopController::scrollTo(std::string scrolled) {
    Popup& shop = UIController::popup("ShopPopup");
    if (!shop.isActive()) {
        shop.showPopup();
    }
    co_await Engine::NextFrame();
    // "Energy" shares the coins target and "Gems" goes to the sets. An unknown name leaves the
    // target null, so the shop opens and does not scroll.
    SceneObject* target = scrolled == "Coins" || scrolled == "Energy" ? coinsContent.Get()
                          : scrolled == "Gems"                        ? setsContent.Get()
                          : scrolled == "ChipsSale"                   ? chipsSaleContent.Get()
                                                                      : nullptr;
    // The list is the parent of coinsContent and the view is the parent of the list. Nulls pass
    // down this chain, so the one test below covers a missing target as well as a missing
    // component.
    auto* list = target ? coinsContent->Parent()->GetComponent<Engine::RectTransform>() : nullptr;
    auto* section = target ? target->GetComponent<Engine::RectTransform>() : nullptr;
    auto* view = list ? list->Object().Parent()->GetComponent<Engine::RectTransform>() : nullptr;
    if (!section || !view) {
        co_return;
    }
    // The section's top comes to rest a little below the top of the view.
    Engine::Ui::LayOutNow();
    // Both tops are compared in the view's own space, after the layout is brought up to date. With
    // equal scales, a view top at 400 and a section top at -200 give 600 below; the list rises by
    // 600 - 150 = 450, and the section's top rests at 250, which is 150 under the view's top.
    const Vector3 top = section->Object().LocalToWorld({0, section->LocalRect().Max().y, 0});
    const float below = view->LocalRect().Max().y - view->Object().WorldToLocal(top).y;
    // A scroll still under way would go on writing the same position, so it is stopped before the
    // new one starts.
    Tweens::Kill(*list);
    Tweens::AnchoredMoveAxis(*list, 1, list->AnchoredPosition().y + below - ScrollMargin, ScrollSeconds)
        .UseRealTime();
}

void ShopController::buyEnergy100(SceneObject& row) {
    Log::Info("buyEnergy100");
    // Both numbers are read before any gems are spent, so a row with an unreadable amount charges
    // nothing.
    const std::optional<int> price = number(row, "Price/Value");
    const std::optional<int> amount = number(row, "Title");
    if (!price || !amount) {
        return;
    }
    if (Currency::gems->value() < *price) {
        showShop("Gems");
        return;
    }
    Currency::gems->spend(*price, "BuyEnergy");
    Currency::energy->add(*amount, "BuyEnergy");
    RewardPopup::show(*row.Find("Icon"), *amount);
    // The price moves on only after this purchase has been charged at the price that the row
    // showed.
    EnergyShopItem::setNextPrice();
    playPurchaseSound();
}

void ShopController::buyEnergyPack(SceneObject& /*row*/) const {
    Log::Info("buyEnergyPack");
}

void ShopController::showAdEnergy10(SceneObject& row) {
    *AdController::giveReward = [icon = Ref(row.Find("Icon"))] {
        // Runs when the ad pays out, by which time the row may be gone. The energy is added either
        // way; only the popup needs the icon.
        const int amount = takeAdEnergy();
        Currency::energy->add(amount, "ShopEnergy10");
        if (icon) {
            RewardPopup::show(*icon, amount);
        }
        playPurchaseSound();
    };
    // The handler has to be in place before the ad is requested, since it is what the ad's reward
    // will call.
    AdController::instance->ShowRewarded("shop_energy_10");
}

void ShopController::showAdPiggy(SceneObject& row) {
    *AdController::giveReward = [item = Ref(row.GetComponent<ShopItem>())] {
        if (item) {
            item->setLeft(item->left() - 1);
            item->refresh();
        }
        playPurchaseSound();
    };
    AdController::instance->ShowRewarded("shop_piggy");
}

void ShopController::buyCoins(SceneObject& row) {
    const std::optional<int> price = number(row, "Price/Value");
    if (!price || !number(row, "Title")) {
        return; // Read both first: gems must not go for an amount that cannot be read.
    }
    if (Currency::gems->value() < *price) {
        showShop("Gems");
        return;
    }
    Currency::gems->spend(*price, "BuyCoinsInShop");
    playPurchaseSound();
    // The row is passed on by its place among its siblings, so it must be a direct child of
    // coinsContent; otherwise addCoins would read the amount of a different row.
    addCoins(row.SiblingIndex());
}

void ShopController::addCoins(int position) {
    if (position < 0 || position >= coinsContent->ChildCount()) {
        Log::Error(Format("The shop has no coin row {0}.", position));
        return;
    }
    const SceneObject& row = coinsContent->Child(position);
    if (const std::optional<int> amount = number(row, "Title")) {
        Currency::coins->add(*amount, "ShopIAP", true);
        RewardPopup::show(*row.Find("Icon"), *amount);
    }
}

void ShopController::addGems(int position) {
    // The position can come from a button's binding, so it is checked against the rows that exist:
    // with four rows, 0 to 3 pass.
    if (position < 0 || position >= gemsContent->ChildCount()) {
        Log::Error(Format("The shop has no gem row {0}.", position));
        Engine::IStoreService::Current().GaveNothing();
        return;
    }
    const SceneObject& row = gemsContent->Child(position);
    // Slots count from 0 and the stored default is -1, so on a fresh save even row 0 is above it
    // and gets the bonus.
    const bool first = IAPController::maxBoughtGemsSlot.get() < position;
    // From the row's own amount, not from the bonus that it shows: a purchase delivered again at a start
    // comes before the shop was ever shown.
    std::optional<int> amount = number(row, "Title");
    if (amount && first) {
        amount = ShopIAP::withFirstPurchaseBonus(*amount);
    }
    if (amount) {
        Currency::gems->add(*amount, "ShopIAP", true);
        RewardPopup::show(*row.Find("Icon"), *amount);
    } else {
        // The player has paid by now, so an unreadable amount must be made known to the store;
        // finishPurchase asks Withheld before it reports anything.
        Engine::IStoreService::Current().GaveNothing();
    }
}

bool ShopController::addGemsOfGoneRow(std::string_view buyer) {
    const std::string rows = *gemRowsPath + '/';
    // The added slash keeps a sibling such as "Shop/Gems2" from passing for "Shop/Gems". An empty
    // path is refused, since the prefix would then be a bare slash and could match unrelated
    // buyers.
    if (gemRowsPath->empty() || !buyer.starts_with(rows)) {
        return false;
    }
    // With rows "Shop/Gems/" and the buyer "Shop/Gems/Row3/Buy", the name is "Row3". Without a
    // further slash, find returns npos, the length exceeds what is left, and substr takes the
    // rest.
    const std::string_view name = buyer.substr(rows.size(), buyer.find('/', rows.size()) - rows.size());
    const SceneObject* row = *instance && instance->gemsContent ? instance->gemsContent->Find(name) : nullptr;
    // Only a direct child counts as a row, because addGems looks it up again by its sibling index
    // in gemsContent.
    if (row && row->Parent() == instance->gemsContent.Get()) {
        instance->addGems(row->SiblingIndex());
    } else {
        Log::Warning(
            Format("No shop here has the gem row '{0}' that was bought, so it is granted later.", name));
        Engine::IStoreService::Current().GaveNothing();
    }
    // True even when nothing was granted: false would send the caller to the gem window's pack,
    // which is not what the row sold.
    return true;
}

// Payment is chosen in a fixed order: an ad while forAd is above 0, then coins while forCoins is
// above 0, gems when it is exactly 0, and no sale when it is negative.
void ShopController::buyItem(SceneObject& row) {
    ShopItem* sale = row.GetComponent<ShopItem>();
    if (!sale || !sale->item) {
        Log::Error(Format("The shop's row '{0}' sells no item.", row.Name()));
        return;
    }
    const Item& item = *sale->item;
    Log::Info("buyItem: " + item.title);
    // This and report hold the item by reference, and the ad handler below carries them past the
    // end of this method, so the item has to live until the ad is over.
    const auto show = [&item] {
        Log::Info("addItem: " + item.title);
        RewardPopup::iconGO = nullptr;
        RewardPopup::icon = item.icon;
        RewardPopup::count = 1;
        UIController::showPopup("RewardPopup");
    };
    const auto report = [&item](int gems, int coins, int ad) {
        AnalyticsController::sendEvent("ShopSaleBought", {{"ItemId", ToText(item.id)},
                                                          {"Gems", ToText(gems)},
                                                          {"Coins", ToText(coins)},
                                                          {"Ad", ToText(ad)}});
    };
    if (sale->forAd() > 0) {
        *AdController::giveReward = [sale = Ref(sale), show, report] {
            if (!sale) {
                return;
            }
            // Both counts drop here and not at the tap, so asking for an ad does not use up a sale
            // by itself.
            sale->setLeft(sale->left() - 1);
            sale->setForAd(sale->forAd() - 1);
            sale->refresh();
            show();
            report(0, 0, 1);
            playPurchaseSound();
        };
        AdController::instance->ShowRewarded("shop_for_sale");
        return;
    }
    if (sale->forCoins() < 0) {
        return;
    }
    // With forCoins at 2, a purchase costs shopCoinsPrice and leaves 1; once the count reaches 0,
    // the next one is charged ShopGemsPrice from the gem wallet.
    const bool forCoins = sale->forCoins() > 0;
    Currency& wallet = forCoins ? **Currency::coins : **Currency::gems;
    const int price = forCoins ? item.shopCoinsPrice : item.ShopGemsPrice();
    if (wallet.value() < price) {
        showShop(forCoins ? "Coins" : "Gems");
        return;
    }
    wallet.spend(price, "BuyItemInShop", item.idDesc());
    sale->setLeft(sale->left() - 1);
    if (forCoins) {
        sale->setForCoins(sale->forCoins() - 1);
    }
    sale->refresh();
    show();
    // The currency that was not used is reported as 0: a sale for 40 gems sends Gems 40, Coins 0,
    // Ad 0.
    report(forCoins ? 0 : price, forCoins ? price : 0, 0);
    playPurchaseSound();
}

void ShopController::itemInfoShow() const {
    UIController::showPopup("InfoPopup");
}

void ShopController::refreshSets() const {
    for (const Ref<ShopSetPanel>& panel : _shopSetsList) {
        if (panel) {
            panel->OnEnableCustom();
        }
    }
}

void ShopController::BuyShopSet(std::string_view buyId) {
    // Stands in for the list when no shop exists, so that the search and its end come from the
    // same vector and the purchase takes the path for "no set found".
    const std::vector<Ref<ShopSetPanel>> empty;
    const auto& panels = *instance ? instance->_shopSetsList : empty;
    const auto matches = [&](bool oneShot) {
        return std::ranges::find_if(panels, [&](const Ref<ShopSetPanel>& panel) {
            return panel && panel->SetConfig().BuyId() == buyId && panel->SetConfig()._isOneShot == oneShot &&
                   !panel->isSold();
        });
    };
    // Sold sets are skipped in both passes. If a one-shot and a repeatable set share a product id,
    // the first purchase claims the one-shot, and later ones fall to the repeatable set once the
    // one-shot counts as sold.
    auto found = matches(true);
    if (found == panels.end()) {
        found = matches(false);
    }
    if (found == panels.end()) {
        Log::Error(Format("The shop has no set for the product '{0}', so it grants nothing.", buyId));
        Engine::IStoreService::Current().GaveNothing();
        return;
    }
    (*found)->ClaimReward();
}

} // namespace Game
