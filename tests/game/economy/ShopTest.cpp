/*
 * Buys from the shop's rows and sets as a player would, by calling the shop controller or clicking
 * in the scene, and compares wallets, labels, stock and stored state before and after. The tests
 * share the fixture's wallets, clock and stored values, so balances are mostly checked as
 * differences from a reading taken just before the purchase. Scene or data files that a test
 * writes must be in place before the scene is loaded, and popups need some frames or seconds
 * before their contents are read. Tests about the passing of days move the clock and then restart
 * the game.
 */
#include "engine/ui/Text.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/offers/OfferBase.h"
#include "game/economy/offers/OffersController.h"
#include "game/economy/offers/ProgressionOffer.h"
#include "game/economy/shop/ShopController.h"
#include "game/economy/shop/ShopItem.h"
#include "game/economy/shop/ShopSet.h"

namespace {

using namespace Game;
using enum Warloom::ItemType;

class ShopTest : public Testing::EconomyTest {
protected:
    static constexpr std::string_view Content = "/Economy/ShopPopup/Tween/Scroll View/Viewport/Content/";
    // Takes a path relative to the scroll content, such as CoinsContent/Coins500; the slash that
    // joins them is at the end of Content.
    SceneObject& Row(std::string_view path) { return Find(std::string(Content) + std::string(path)); }
    // Usable only once a scene with the shop is loaded, since it dereferences the controller's
    // instance.
    static ShopController& Shop() { return **ShopController::instance; }
};

TEST_F(ShopTest, CoinsForGemsPayTheRowsPriceAndAShortOrUnreadableRowPaysNothing) {
    StartGame();
    Wallet(Gem).setValue(60);
    const int coins = Balance(Coin);
    Shop().buyCoins(Row("CoinsContent/Coins1500"));
    // The Coins1500 row costs 50 gems: 60 - 50 = 10.
    EXPECT_EQ(Balance(Gem), 10);
    EXPECT_EQ(Balance(Coin), coins + 1500);

    Shop().buyCoins(Row("CoinsContent/Coins500")); // 20 gems, and 10 are left.
    EXPECT_EQ(Balance(Gem), 10);
    Wallet(Gem).setValue(100);
    // The balance of 100 would cover the row's 20 gems, so what stops the next two purchases is
    // the text that holds no number. Neither takes gems or gives coins.
    Row("CoinsContent/Coins500/Title/Text").GetComponent<Engine::Text>()->SetText("many");
    Shop().buyCoins(Row("CoinsContent/Coins500"));
    Shop().buyEnergy100(Row("CoinsContent/Coins500"));
    EXPECT_EQ(Balance(Gem), 100);
    EXPECT_EQ(Balance(Coin), coins + 1500);
}

TEST_F(ShopTest, TheEnergyLadderClimbsWithinADayAndStartsAgainTheNext) {
    StartGame();
    std::vector<int> prices;
    for (int i = 0; i < 4; ++i) {
        prices.push_back(EnergyShopItem::price());
        EnergyShopItem::setNextPrice();
    }
    // Four steps have been taken by now, at 5, 10, 15 and 20. A full day later the price reads 10,
    // not the 5 of the very first reading, and the step after it gives 15.
    clock->Advance(86400);
    prices.push_back(EnergyShopItem::price());
    EnergyShopItem::setNextPrice();
    prices.push_back(EnergyShopItem::price());
    EXPECT_EQ(prices, (std::vector{5, 10, 15, 20, 10, 15}));
}

// Nothing in the game spends energy, so whatever is sold for money, gems or ads gives none.
TEST_F(ShopTest, NothingOnSaleGivesEnergy) {
    StartGame();
    std::vector<std::string> energy;
    const auto look = [&energy](std::string_view where, const std::vector<OfferItem>& rows) {
        for (const OfferItem& row : rows) {
            // A row of energy with a count of zero gives nothing, so it is not held against its
            // seller.
            if (row.currencyType == Energy && row.count != 0) {
                energy.emplace_back(where);
            }
        }
    };
    // Inactive panels are included, so a set that is hidden at the moment is checked too.
    for (const ShopSetPanel* set :
         Engine::Scene::Current().FindComponents<ShopSetPanel>(Engine::Inactive::include)) {
        look(set->SetConfig()._title, set->SetConfig()._rewardItemsList);
        // A set can give energy in two ways, by its rows and by this separate count, so both are
        // looked at.
        if (set->SetConfig()._energyCount != 0) {
            energy.push_back(set->SetConfig()._title);
        }
    }
    for (OfferBase* offer : OffersController::instance->offers) {
        // The two kinds of offer keep their rows in different places: a plain offer has one list,
        // a progression offer one list for each tier. An offer of neither type would pass through
        // unchecked.
        if (auto* plain = dynamic_cast<Offer*>(offer)) {
            look(plain->title, plain->Items());
        } else if (auto* tiers = dynamic_cast<ProgressionOffer*>(offer)) {
            for (const TierData& tier : tiers->_tiersData) {
                look(tiers->title, tier.Items());
            }
        }
    }
    // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
    // titles that give energy.
    EXPECT_EQ(energy, std::vector<std::string>());
    EXPECT_EQ(OffersController::instance->offers.size(), 3U);
    EXPECT_TRUE(Row("EnergyContent").Children().empty());
    EXPECT_FALSE(Find("/MainUI/Safe/Side/VipButton").IsActive());
}

TEST_F(ShopTest, AOneShotSetIsSoldOnceThenHiddenAfterADay) {
    StartGame();
    Shop().showShop("");
    Step(3);
    const auto text = [this](std::string_view path) {
        return Row(Format("SetsContent/StarterSet/{0}", path)).GetComponent<Engine::Text>()->GetText();
    };
    EXPECT_EQ(text("OldPrice"), "13.99$");
    EXPECT_EQ(text("Buy/Face/Label"), "6.99$");
    // The label agrees with the prices above: 13.99 is about twice 6.99, so the buyer gets about
    // 100% more.
    EXPECT_EQ(text("Ribbon/Text"), "+100% \nValue");
    const int gems = Balance(Gem);
    const int coins = Balance(Coin);
    ShopController::BuyShopSet("set1");
    // The 800 gems are paid once, although both the set's gem count and its first row stand for
    // them.
    EXPECT_EQ(Balance(Gem), gems + 800);
    EXPECT_EQ(Balance(Coin), coins + 5000); // Row 0 shows the gems, and grants nothing of its own.
    ShopController::BuyShopSet("set1");     // Sold, with no repeatable set of that product.
    EXPECT_EQ(Balance(Gem), gems + 800);
    EXPECT_EQ(Stored().GetInt("ONE_SHOT_SHOP_SET_STATE_set1"), 1);

    Wait(1);
    int shown = 0;
    for (int entry = 0; entry < 6; ++entry) {
        shown += Find(Format("/Economy/ShopSetRewardPopup/Window/Body/Grid/{0}/Holder",
                             std::array{"Gems", "Energy", "Row1", "Row2", "Row3", "Row4"}[entry]))
                     .IsActiveSelf();
    }
    // The gems and the one row after the first: the set gives no energy, so there is no "x0" in its place.
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(Find("/Economy/ShopSetRewardPopup/Window/Body/Grid/Energy").IsActiveSelf());
    EXPECT_EQ(Find<Engine::Text>("/Economy/ShopSetRewardPopup/Window/TitleBar/Title").GetText(),
              "Starter set");

    // One hour more than a day, so the sold set is past its last showing. The restart makes the
    // shop decide from what was stored at the sale.
    clock->Advance(25 * 3600);
    Restart();
    StartGame();
    ShopController::instance->showShop("");
    Step(3);
    EXPECT_FALSE(Row("SetsContent/StarterSet").IsActiveSelf());
}

TEST_F(ShopTest, ASetSoldWhileTheClockWasAheadIsGoneADayAfterTheClockIsPutRight) {
    constexpr double Year = 365 * 86'400.0;
    clock->Advance(Year);
    StartGame();
    ShopController::BuyShopSet("set1");
    // The sale now lies a year in the future. A check that only waited for a day to pass since the
    // stored time would keep the set on show for a year and a day.
    clock->Advance(-Year);
    for (const auto& [hours, shown] : {std::pair{0, true}, {25, false}}) {
        // The advances add up over the passes: the first start is at the corrected time, the
        // second 25 hours after it.
        clock->Advance(hours * 3600.0);
        Restart();
        StartGame();
        ShopController::instance->showShop("");
        Step(3);
        EXPECT_EQ(Row("SetsContent/StarterSet").IsActiveSelf(), shown) << hours << " hours after";
    }
}

// The reward window shows every row after the first as a reward, whatever its currency, so each is paid.
TEST_F(ShopTest, ASetPaysEveryCurrencyRowAfterTheFirstAsItsRewardWindowShowsThem) {
    // Written before StartGame so that the shop loads this set. Its first row repeats the 800 of
    // the gem count, while the second is also gems, which tells a skipped first row from skipped
    // gem rows.
    Write("data/shop/CommanderSet.yaml",
          "{class: ShopSetConfig, _buyId: set2, _title: Test set, _gemsCount: 800, _energyCount: 150, "
          "_rewardItemsList: [{count: 800, currencyType: Gem}, {count: 50, currencyType: Gem}, "
          "{count: 1000, currencyType: Coin}]}");
    StartGame();
    const int gems = Balance(Gem);
    const int coins = Balance(Coin);
    const int energy = Balance(Energy);
    ShopController::BuyShopSet("set2");
    // The gem count gives 800 and the second row 50; paying the first row as well would make it
    // 1650.
    EXPECT_EQ(Balance(Gem), gems + 800 + 50);
    EXPECT_EQ(Balance(Coin), coins + 1000);
    EXPECT_EQ(Balance(Energy), energy + 150);

    Wait(1);
    const auto shown = [this](std::string_view entry) {
        const std::string path = Format("/Economy/ShopSetRewardPopup/Window/Body/Grid/{0}/Holder", entry);
        // A hidden entry reads as an empty text, so one comparison covers both whether it is shown
        // and what it says.
        return Find(path).IsActiveSelf() ? Find(path + "/Count").GetComponent<Engine::Text>()->GetText() : "";
    };
    EXPECT_EQ(shown("Gems"), "x800");
    // Entries are numbered by the row's index in the list, with row 0 left to the Gems entry.
    // Three rows therefore fill Row1 and Row2, and Row3 stays hidden.
    EXPECT_EQ(shown("Row1"), "x50");
    EXPECT_EQ(shown("Row2"), "x1000");
    EXPECT_EQ(shown("Row3"), "");
}

TEST_F(ShopTest, ARowSellsForAdsThenCoinsThenGemsFromItsStock) {
    // The shop offers no catalogue item, as the game keeps none: a sale row of the test's own.
    Write("scenes/sale.yaml", R"(base: scenes/game
children: {Economy: {children: {ShopPopup: {children: {"Window/Scroll View/Viewport/Content/ChipsSaleContent": {
    active: true,
    children: {Gift: {base: ui/shop/ItemRow, params: {item: items/Gift, icon: icons/gift.png, amount: Gift,
                                                      price: 8}}}}}}}}})");
    LoadScene("sale");
    Step(4);
    Shop().showShop("");
    Step(3);
    SceneObject& row = Row("ChipsSaleContent/Gift");
    auto& sale = *row.GetComponent<ShopItem>();
    sale.setDefaultCounts();
    EXPECT_EQ(sale.left(), 3);
    // Lets one unit go for coins. The first purchase uses it up, and the second is paid in gems.
    sale.setForCoins(1);
    Wallet(Gem).setValue(100);
    Wallet(Coin).setValue(1000);
    const int coins = Balance(Coin);
    Shop().buyItem(row);
    // The row's price of 8 is in gems; in coins it is 800, a hundred for each gem.
    EXPECT_EQ(Balance(Coin), coins - 800);
    Shop().buyItem(row);
    EXPECT_EQ(Balance(Gem), 92);
    EXPECT_EQ(sale.left(), 1);
    // Less than the 8 gems of the price, so the last unit stays in stock and the gems are kept.
    Wallet(Gem).setValue(3);
    Shop().buyItem(row);
    EXPECT_EQ(sale.left(), 1);
    EXPECT_EQ(Balance(Gem), 3);
}

TEST_F(ShopTest, TwoQuickTapsOnAStoreRowGrantAndReportOnePurchase) {
    StartGame();
    Shop().showShop("Gems");
    Step(2);
    const int gems = Balance(Gem);
    Click(std::string(Content) + "GemsContent/Gems550/Price");
    Click(std::string(Content) + "GemsContent/Gems550/Price");
    Step();
    EXPECT_TRUE(Showing("WaitPopup")); // The second tap is refused, and the first purchase still waits.
    Click("StoreSheet/Window/Body/StoreBuyButton");
    EXPECT_EQ(Engine::Scene::Current().Find("StoreSheet"), nullptr); // No second sheet waits to be paid.
    Step(2);
    // The 30% on top is the first-purchase bonus: 550 * 130 / 100 = 715. A second grant would push
    // the balance past this.
    EXPECT_EQ(Balance(Gem), gems + 550 * 130 / 100);
    EXPECT_EQ(Events("PurchaseProduct").size(), 1U);
    EXPECT_FALSE(Showing("WaitPopup"));
}

TEST_F(ShopTest, TheStoresSheetOfEachSetCarriesTheSetsOwnName) {
    StartGame();
    int sold = 0;
    for (const ShopSetPanel* panel :
         Find("/Economy/ShopPopup").GetComponentsInChildren<ShopSetPanel>(Engine::Inactive::include)) {
        const ShopSetConfig& set = panel->SetConfig();
        // Sets whose product the store does not know are passed over, so the count below makes
        // sure that at least two were really compared.
        if (const std::optional<Engine::Product> product =
                Engine::IStoreService::Current().Find(set.BuyId())) {
            EXPECT_EQ(product->title, set._title) << set.BuyId();
            ++sold;
        }
    }
    EXPECT_GE(sold, 2);
}

} // namespace
