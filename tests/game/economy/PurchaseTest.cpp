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

/// Clicks a button inside a frame, as the pointer does, and not between two frames as a test does.
struct Presser final : Engine::Component {
    Engine::Ref<Engine::Button> button;
    void OnFrame() override {
        if (Engine::Button* pressed = std::exchange(button, {})) {
            pressed->Click();
        }
    }
};

class PurchaseTest : public Testing::EconomyTest {
protected:
    int Pending() {
        return static_cast<int>(std::ranges::count_if(
            Stored().All(), [](const auto& entry) { return entry.first.starts_with("SANDBOX_PENDING_"); }));
    }

    /// In a child process, starts the game without gems and plays `buy` up to the store's sheet, which it
    /// answers inside a frame as a tap does; the child ends with that frame, paid and stored, and so is
    /// killed before the grant that the next frame would give.
    void KilledAtPayment(const std::function<void()>& buy) {
        if (const pid_t child = fork(); child == 0) {
            Stored().SetInt("CURRENCY_Gem", 0);
            StartGame();
            buy();
            Engine::CreateObject("Presser").AddComponent<Presser>().button =
                &Find<Engine::Button>("/StoreSheet/Window/Body/StoreBuyButton");
            Step();
            _exit(Stored().Has("SANDBOX_TRANSACTIONS") && Pending() == 1 ? 0 : 1);
        } else {
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it was not killed as it was paid";
        }
    }

    /// The first offer of the game's list that the store sells.
    static Offer& SoldOffer() {
        for (const auto& offer : OffersController::instance->offers) {
            if (auto* sold = dynamic_cast<Offer*>(offer.Get()); sold && sold->price.Iap()) {
                return *sold;
            }
        }
        throw std::logic_error("The game sells no offer through the store");
    }

    /// Shows the offer that the store sells and taps its Buy, which opens the store's sheet.
    Offer& TapBuyOfSoldOffer() {
        Offer& offer = SoldOffer();
        offer.activate();
        OfferItemExtensions::Show(offer, "button");
        Step(2);
        Find("/Economy/OfferPopup")
            .GetComponentInChildren<Engine::StoreButton>()
            ->Object()
            .GetComponent<Engine::Button>()
            ->Click();
        Step();
        return offer;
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

TEST_F(PurchaseTest, APurchaseThatFindsNothingToGiveIsNeitherConfirmedNorReported) {
    struct Case {
        std::string_view product;
        std::string_view row; ///< The shop's gem row that grants it, if not the general grant.
        bool gives;
    };
    constexpr std::string_view Rows = "/Economy/ShopPopup/Tween/Scroll View/Viewport/Content/GemsContent/";
    StartGame();
    Find(std::string(Rows) + "Gems550/Title").GetComponentInChildren<Engine::Text>()->SetText("lots");
    *OfferBase::instance = nullptr;
    for (const auto& [product, row, gives] : {Case{"gems4", "Gems550", false}, // Its amount cannot be read.
                                              {"gems2", "Gems100", true},
                                              {"offer5", "", false},               // No offer is shown or on.
                                              {"set9", "", false},                 // No set is sold for it.
                                              {"adventurerpassport", "", true}}) { // Gives nothing by design.
        SCOPED_TRACE(product);
        const int kept = Logged("could not be granted now: it stays pending");
        const auto reported = Events("PurchaseProduct").size();
        if (row.empty()) {
            Engine::IStoreService::Current().Grant(
                Product(product), [&] { IAPController::onPurchaseComplete(Product(product)); });
        } else {
            Find<Engine::StoreButton>(std::string(Rows) + std::string(row) + "/Price")
                .Complete(Product(product));
        }
        EXPECT_EQ(Logged("could not be granted now: it stays pending"), kept + (gives ? 0 : 1));
        EXPECT_EQ(Events("PurchaseProduct").size(), reported + (gives ? 1 : 0));
    }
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

TEST_F(PurchaseTest, APurchasePaidAfterItsButtonWasGoneIsGrantedAsItsButtonWouldHave) {
    struct Case {
        std::string_view product;
        std::string_view buyer;
        Warloom::ItemType kind;
        int gain;
    };
    constexpr std::string_view Row =
        "/Economy/ShopPopup/Tween/Scroll View/Viewport/Content/GemsContent/Gems550/Price";
    const auto grant = [](std::string_view product, std::string_view buyer) {
        Engine::IStoreService::Current().GrantUnclaimed(Product(product), std::string(buyer));
    };
    StartGame();
    for (const auto& [product, buyer, kind, gain] :
         {Case{"coins1", "/Economy/CoinsPopup/Window/Body/Buy", Coin, 1000},
          {"gems4", Row, Gem, 550 * 130 / 100}, // The row's own amount, though the gem window sells the same.
          {"gems4", "/Economy/GemsPopup/Window/Body/Buy", Gem, 100}}) { // The window's step.
        SCOPED_TRACE(buyer);
        const int before = Balance(kind);
        grant(product, buyer);
        EXPECT_EQ(Balance(kind), before + gain);
    }
    EXPECT_EQ(Events("PurchaseProduct").size(), 3U);

    // Where no shop has the row, it waits for a start that has.
    LoadScene("empty");
    Step();
    grant("gems4", Row);
    EXPECT_EQ(Logged("could not be granted now: it stays pending"), 1);
    EXPECT_EQ(Events("PurchaseProduct").size(), 3U);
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
        KilledAtPayment([&] {
            UIController::showPopup(window);
            Step(2);
            Click(buyer);
            Step();
        });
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

TEST_F(PurchaseTest, AnOfferPaidAndKilledBeforeItsGrantIsGrantedOnceEvenWhenItIsOverAtTheNextStart) {
    const auto buy = [this](bool runsOutFirst) {
        return [this, runsOutFirst] {
            Offer& offer = TapBuyOfSoldOffer();
            if (runsOutFirst) { // While the store's sheet is open.
                clock->Advance(offer.duration + 1);
                Step(2);
                ASSERT_EQ(offer.Status(), OfferStatus::Finished);
            }
        };
    };
    const auto start = [this](double later) {
        Restart();
        clock->Advance(later);
        StartGame();
        Step(3);
    };
    const auto count = [this](std::string_view event) { return std::ssize(Events(event)); };

    // Over by the next start, long after the kill: what was delivered is granted before the offer is seen to
    // end.
    constexpr double Later = 10 * 24 * 3600;
    KilledAtPayment(buy(false));
    for (int again = 0; again < 2; ++again) {
        start(Later);
        ASSERT_LT(SoldOffer().duration, Later);
        EXPECT_EQ(count("OfferBought"), 1);
        EXPECT_EQ(Pending(), 0);
    }

    // Over before it was paid, while the store's sheet was open: nothing sells it at the next start, and the
    // offer whose button was tapped is granted all the same, once.
    Stored().DeleteAll();
    const auto bought = count("OfferBought");
    const auto reported = count("PurchaseProduct");
    KilledAtPayment(buy(true));
    for (int again = 0; again < 2; ++again) {
        start(Later);
        EXPECT_EQ(count("OfferBought"), bought + 1);
        EXPECT_EQ(count("PurchaseProduct"), reported + 1);
        EXPECT_EQ(Pending(), 0);
    }
    EXPECT_EQ(Logged("could not be granted now: it stays pending"), 0);
}

TEST_F(PurchaseTest, AnOfferTappedButNeverPaidIsNotGrantedForAPurchaseOfAnotherPrice) {
    // Its store's sheet was open when the game was killed, so nothing was paid and the tap is still kept.
    StartGame();
    const Offer& tapped = TapBuyOfSoldOffer();
    const int dollars = OffersController::prices[static_cast<std::size_t>(tapped.priceId())];
    Restart();
    StartGame();
    Step(3);
    SoldOffer().deactivate(0); // It runs out, and nothing else sells for either price.
    ASSERT_EQ(*OfferBase::instance, nullptr);

    // A purchase paid at another price and delivered again, as when its own offer has ended too: it is not
    // the tapped offer's, so it gives nothing and stays pending; one at the tapped price is that offer's.
    for (const auto& [price, gives] : {std::pair{dollars == 20 ? 50 : 20, false}, {dollars, true}}) {
        SCOPED_TRACE(price);
        const auto bought = Events("OfferBought").size();
        const int kept = Logged("could not be granted now: it stays pending");
        const Engine::Product product = Product(Format("offer{0}", price));
        Engine::IStoreService::Current().Grant(product, [&] { IAPController::onPurchaseComplete(product); });
        EXPECT_EQ(Events("OfferBought").size(), bought + (gives ? 1 : 0));
        EXPECT_EQ(Logged("could not be granted now: it stays pending"), kept + (gives ? 0 : 1));
    }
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
