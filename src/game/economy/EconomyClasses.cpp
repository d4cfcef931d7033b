/*
 * Adds the economy's classes to the engine's class registry, grouped roughly by the part of the
 * economy they belong to.
 */
#include "game/economy/EconomyClasses.h"

#include "game/economy/CurrencyProgress.h"
#include "game/economy/InventoryView.h"
#include "game/economy/LevelController.h"
#include "game/economy/LevelPopup.h"
#include "game/economy/items/ItemView.h"
#include "game/economy/items/RewardPopup.h"
#include "game/economy/legacy/CurrencyController.h"
#include "game/economy/legacy/CurrencyOld.h"
#include "game/economy/offers/OfferBase.h"
#include "game/economy/offers/OfferViews.h"
#include "game/economy/offers/OffersController.h"
#include "game/economy/offers/ProgressionOfferViews.h"
#include "game/economy/purchases/IAPController.h"
#include "game/economy/purchases/PackPopup.h"
#include "game/economy/shop/ShopController.h"
#include "game/economy/shop/ShopItem.h"
#include "game/economy/shop/ShopPopup.h"
#include "game/economy/shop/ShopSet.h"
#include "game/economy/shop/VipController.h"

namespace Game {

// The lists hold components, windows and the Item asset. LevelReward, ItemPercent and OfferItem
// have a Describe as well but do not appear here: they are plain structs, held by value in fields
// of LevelController, Item and ItemView, which do.
void RegisterEconomyClasses(Engine::ClassRegistry& classes) {
    // CurrencyProgress is listed in its own right beside Currency, although its Describe names
    // Currency as its base and adds only the bar's own fields.
    classes.Add<Currency, CurrencyProgress, LevelController, LevelPopup, InventoryView>();
    classes.Add<Item, ItemView, RewardPopup, ContentPopup>();
    classes.Add<IAPController, GemsPopup, CoinsPopup>();
    classes.Add<ShopController, ShopItem, EnergyShopItem, ShopIAP, ShopPopup, ShopSetConfig, ShopSetPanel,
                ShopSetRewardPopup, VipController, RateController>();
    classes.Add<PurchaseButton, Offer, OffersController, TimerView, OfferButton, VerticalOffers,
                OfferItemsView, OfferView, OfferPopup, OfferShopPanel>();
    classes.Add<CurrencyOld, CurrencyIndicator>();
    classes.Add<ProgressionOffer, ProgressionOfferTierView, TiersPovider, ProgressionBar,
                ProgressionOfferPopup>();
}

} // namespace Game
