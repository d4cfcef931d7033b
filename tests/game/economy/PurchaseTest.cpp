#include "engine/platform/store/StoreButton.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/purchases/IAPController.h"
#include "game/economy/purchases/PackPopup.h"
#include "game/economy/shop/ShopController.h"
#include "game/economy/shop/VipController.h"

namespace {

using namespace Game;
using enum Warloom::ItemType;

class PurchaseTest : public Testing::EconomyTest {};

TEST_F(PurchaseTest, EachProductGrantsWhatItsIdSaysAndEveryOneClosesTheWaitWindow) {
    struct Case {
        std::string_view product;
        Warloom::ItemType kind;
        int gain;
    };
    StartGame();
    for (const auto& [product, kind, gain] :
         {Case{"gems3", Gem, 100}, // The pack of the current step, not the digit.
          {"gems1", Gem, 200},
          {"coins2", Coin, 1000},
          {"offerdeal", Gem, 0}, // No price, no offer: nothing, and no fault.
          {"offer5", Gem, 0},    // No offer was shown.
          {"set9", Gem, 0},      // No set of that product.
          {"adventurerpassport", Coin, 0}}) {
        SCOPED_TRACE(product);
        UIController::showPopup("WaitPopup");
        const int before = Balance(kind);
        IAPController::onPurchaseComplete(Product(product));
        EXPECT_EQ(Balance(kind), before + gain);
        Step();
        EXPECT_FALSE(Showing("WaitPopup"));
    }
    EXPECT_EQ(GemsPopup::gemsIapId.get(), 3);
    EXPECT_EQ(Stored().GetInt("FIRST_PURCHASE"), 1);
    EXPECT_EQ(Events("PurchaseProduct").size(), 7U);
}

TEST_F(PurchaseTest, APackWindowOffersTheNextStepAtItsPrice) {
    StartGame();
    GemsPopup::gemsIapId.set(7);
    UIController::showPopup("GemsPopup");
    Step(2);
    EXPECT_EQ(Find<Engine::Text>("/Economy/GemsPopup/Window/Body/Amount").GetText(), "10000");
    EXPECT_EQ(Find<Engine::Text>("/Economy/GemsPopup/Window/Body/Buy/Face/Label").GetText(), "$99.99");
    EXPECT_EQ(Find<Engine::Text>("/Economy/GemsPopup/Window/Body/OldPrice").GetText(), "$999.99");
    EXPECT_EQ(Find<Engine::StoreButton>("/Economy/GemsPopup/Window/Body/Buy").ProductId(), "gems7");
    const int gems = Balance(Gem);
    GemsPopup::buy();
    EXPECT_EQ(Balance(Gem), gems + 10000);
    EXPECT_EQ(GemsPopup::gemsIapId.get(), 7);
}

TEST_F(PurchaseTest, APurchasePaidAfterItsButtonWasGoneIsStillGranted) {
    StartGame();
    const int coins = Balance(Coin);
    Engine::IStoreService::Current().PurchaseUnclaimed.Raise(Product("coins1"));
    EXPECT_EQ(Balance(Coin), coins + 1000);
}

TEST_F(PurchaseTest, ASubscriptionSwitchesVipOnOnceAndTopsEnergyUp) {
    StartGame();
    Wallet(Energy).setValue(40);
    IAPController::onPurchaseComplete(Product("week"));
    EXPECT_EQ(VipController::vip.get(), 1);
    EXPECT_EQ(Balance(Energy), 200);
    Wallet(Energy).setValue(40);
    IAPController::onPurchaseComplete(Product("month"));
    EXPECT_EQ(Balance(Energy), 40);
    EXPECT_FALSE(Find("/MainUI/Safe/Worlds/Side/VipButton").IsActiveSelf());
}

TEST_F(PurchaseTest, VipRefreshesTheInventoryWindowWhileItIsShown) {
    StartGame();
    const auto shown = [this](std::string_view path) {
        return Find<Engine::Text>(Format("/Economy/InventoryPopup/Window/Body/{0}/Line/Amount", path))
            .GetText();
    };
    Wallet(Energy).setValue(40);
    UIController::showPopup("InventoryPopup");
    Step(2);
    EXPECT_EQ(shown("Energy/Counter"), "40");
    EXPECT_TRUE(Find("/Economy/InventoryPopup/Window/Body/Vip/Off").IsActiveSelf());
    Wallet(Gem).setValue(75); // The wallet's counter, not the window's: it shows this only when refreshed.
    IAPController::onPurchaseComplete(Product("week"));
    Step();
    EXPECT_EQ(shown("Energy/Counter"), "200");
    EXPECT_EQ(shown("Gems/Counter"), "75");
    EXPECT_TRUE(Find("/Economy/InventoryPopup/Window/Body/Vip/On").IsActiveSelf());
    EXPECT_FALSE(Find("/Economy/InventoryPopup/Window/Body/Vip/Off").IsActiveSelf());
}

} // namespace
