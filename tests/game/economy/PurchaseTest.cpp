#include "engine/platform/store/StoreButton.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/offers/OfferBase.h"
#include "game/economy/offers/OffersController.h"
#include "game/economy/offers/ProgressionOffer.h"
#include "game/economy/purchases/IAPController.h"
#include "game/economy/purchases/PackPopup.h"
#include "game/economy/shop/ShopController.h"
#include "game/economy/shop/VipController.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace Game;
using enum Warloom::ItemType;

class PurchaseTest : public Testing::EconomyTest {
protected:
    int Pending() {
        return static_cast<int>(std::ranges::count_if(
            Stored().All(), [](const auto& entry) { return entry.first.starts_with("SANDBOX_PENDING_"); }));
    }
};

/// Clicks a button inside a frame, as the pointer does, and not between two frames as a test does.
struct Presser final : Engine::Component {
    Engine::Ref<Engine::Button> button;
    void OnFrame() override {
        if (Engine::Button* pressed = std::exchange(button, {})) {
            pressed->Click();
        }
    }
};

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

TEST_F(PurchaseTest, APurchaseKilledBetweenItsPaymentAndItsGrantIsGrantedOnceAtTheNextStart) {
    struct Case {
        const char* buyer;
        const char* window;
        int gems;
    };
    for (const auto& [buyer, window, gems] :
         {Case{"/Economy/ShopPopup/Tween/Scroll View/Viewport/Content/GemsContent/Gems550/Price", "ShopPopup",
               550 * 130 / 100}, // The row's own grant, with its first-purchase bonus.
          {"/Economy/GemsPopup/Window/Body/Buy", "GemsPopup", 100}}) {
        SCOPED_TRACE(buyer);
        if (const pid_t child = fork(); child == 0) {
            Stored().SetInt("CURRENCY_Gem", 0);
            StartGame();
            UIController::showPopup(window);
            Step(2);
            Click(buyer);
            Step();
            Engine::CreateObject("Presser").AddComponent<Presser>().button =
                &Find<Engine::Button>("/StoreSheet/Window/Body/StoreBuyButton");
            Step(); // Paid, and stored at the end of the frame; the grant would come in the next.
            _exit(Stored().Has("SANDBOX_TRANSACTIONS") && Pending() == 1 ? 0 : 1);
        } else {
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it was not killed as it was paid";
        }
        for (int start = 0; start < 2; ++start) {
            Restart();
            StartGame();
            Step(3);
            EXPECT_EQ(Balance(Gem), gems) << "at start " << start;
            EXPECT_EQ(Pending(), 0);
        }
    }
    EXPECT_EQ(GemsPopup::gemsIapId.get(), 2);
    EXPECT_EQ(Events("PurchaseProduct").size(), 2U);
}

TEST_F(PurchaseTest, AnOfferBoughtAndDeliveredAgainWhileNoneIsShownGrantsTheOfferSoldForIt) {
    StartGame();
    OffersController& offers = **OffersController::instance;
    Offer* sold = nullptr;
    for (const auto& offer : offers.offers) {
        if (auto* candidate = dynamic_cast<Offer*>(offer.Get()); candidate && candidate->price.Iap()) {
            sold = candidate;
            break;
        }
    }
    ASSERT_NE(sold, nullptr);
    sold->activate();
    const int price = static_cast<int>(*sold->price.Iap());
    *OfferBase::instance = nullptr;
    OffersController::buyOffer(price == 1 ? 3 : 1); // Sold by no active offer.
    EXPECT_EQ(sold->Status(), OfferStatus::Active);
    OffersController::buyOffer(price);
    EXPECT_NE(sold->Status(), OfferStatus::Active);

    // The tier of a progression offer that the store sells once the tiers before it are claimed.
    ProgressionOffer* path = nullptr;
    for (const auto& offer : offers.offers) {
        path = path ? path : dynamic_cast<ProgressionOffer*>(offer.Get());
    }
    ASSERT_NE(path, nullptr);
    path->activate();
    const auto& tiers = path->Tiers();
    const auto paid =
        std::ranges::find_if(tiers, [](const auto& tier) { return tier->Data().Price().Iap().has_value(); });
    ASSERT_NE(paid, tiers.end());
    const int tierPrice = static_cast<int>(*(*paid)->Data().Price().Iap());
    std::for_each(tiers.begin(), paid, [](const auto& tier) { tier->setStatus(TierStatus::Claimed); });
    OffersController::buyOffer(tierPrice);
    EXPECT_EQ((*paid)->Status(), TierStatus::Claimed);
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
