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
        Stored().WaitForWrites(); // The child is forked with the store's writer at rest.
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

    /// Shows the offer and taps its Buy, which opens the store's sheet.
    Offer& TapBuy(Offer& offer) {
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
    Offer& TapBuyOfSoldOffer() { return TapBuy(SoldOffer()); }

    /// The game's progression offer, whose last tier the store sells.
    static ProgressionOffer& Path() {
        for (const auto& offer : OffersController::instance->offers) {
            if (auto* path = dynamic_cast<ProgressionOffer*>(offer.Get())) {
                return *path;
            }
        }
        throw std::logic_error("The game has no progression offer");
    }
    static std::size_t SoldTier() {
        const auto& tiers = Path().Tiers();
        const auto paid = std::ranges::find_if(
            tiers, [](const auto& tier) { return tier->Data().Price().Iap().has_value(); });
        if (paid == tiers.end()) {
            throw std::logic_error("The store sells no tier of the progression offer");
        }
        return static_cast<std::size_t>(paid - tiers.begin());
    }
    /// Claims the tiers before the one that the store sells, shows the offer and taps that tier's Buy.
    void TapBuyOfSoldTier() {
        ProgressionOffer& path = Path();
        path.activate();
        for (std::size_t tier = 0; tier < SoldTier(); ++tier) {
            path.Tiers()[tier]->setStatus(TierStatus::Claimed);
        }
        OfferItemExtensions::Show(path, "button");
        Step(2);
        Click(Format("/Economy/ProgressionOfferPopup/Window/Body/Tiers/View/Content/Tier{0}/Content/Iap",
                     SoldTier()));
        Step();
    }
    /// The gems of the tiers up to the one that the store sells, which it gives last.
    static int GemsOfTiersToTheSoldOne() {
        int gems = 0;
        for (std::size_t tier = 0; tier <= SoldTier(); ++tier) {
            for (const OfferItem& row : Path().Tiers()[tier]->Data().Items()) {
                gems += !row.item && row.currencyType == Gem ? row.count : 0;
            }
        }
        return gems;
    }
    void StartLater(double seconds) {
        Restart();
        clock->Advance(seconds);
        StartGame();
        Step(3);
    }
    std::ptrdiff_t Count(std::string_view event) { return std::ssize(Events(event)); }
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
    // Over by the next start, long after the kill: what was delivered is granted before the offer is seen to
    // end.
    constexpr double Later = 10 * 24 * 3600;
    KilledAtPayment([this] { TapBuyOfSoldOffer(); });
    for (int again = 0; again < 2; ++again) {
        StartLater(Later);
        ASSERT_LT(SoldOffer().duration, Later);
        EXPECT_EQ(Count("OfferBought"), 1);
        EXPECT_EQ(Pending(), 0);
    }

    // Over before it was paid, while the store's sheet was open: nothing sells it at the next start, and it
    // is granted all the same, once, at the price step that was paid ($10, where an offer that is over reads
    // the first buyer's $5), and without finishing it again, which would keep its successor back four more
    // hours.
    Stored().DeleteAll();
    const auto bought = Count("OfferBought");
    const auto reported = Count("PurchaseProduct");
    KilledAtPayment([this] {
        OffersController::offerRate.set(10);
        Offer& offer = TapBuyOfSoldOffer();
        ASSERT_EQ(offer.priceId(), 3);
        clock->Advance(offer.duration + 1);
        Step(2);
        ASSERT_EQ(offer.Status(), OfferStatus::Finished);
        ASSERT_EQ(OffersController::offerRate.get(), 8); // Lowered by the timeout at $10.
    });
    for (int again = 0; again < 2; ++again) {
        StartLater(Later);
        EXPECT_EQ(Count("OfferBought"), bought + 1);
        EXPECT_EQ(Count("PurchaseProduct"), reported + 1);
        EXPECT_EQ(Pending(), 0);
        EXPECT_EQ(OffersController::offerRate.get(), 8 + 10); // The rise of a purchase at $10.
        const OfferBase& next = *OffersController::instance->find(SoldOffer().nextOfferId);
        EXPECT_EQ(next.Status(), OfferStatus::CanBeActivatedInChain);
        EXPECT_LT(next.canActivateTime(), Engine::Time::Utc()) << "made available at the timeout";
    }
    EXPECT_EQ(Logged("could not be granted now: it stays pending"), 0);
}

TEST_F(PurchaseTest, ATierPaidAndKilledBeforeItsGrantIsGrantedOnceThoughItsOfferIsOverAtTheNextStart) {
    KilledAtPayment([this] {
        TapBuyOfSoldTier();
        // It runs out while the store's sheet is open, so that no offer sells the tier at the next start.
        clock->Advance(Path().duration + 1);
        Step(2);
        ASSERT_EQ(Path().Status(), OfferStatus::Finished);
    });
    for (int again = 0; again < 2; ++again) {
        StartLater(3600);
        EXPECT_EQ(Path().Tiers()[SoldTier()]->Status(), TierStatus::Claimed);
        EXPECT_EQ(Balance(Gem), GemsOfTiersToTheSoldOne());
        EXPECT_EQ(Path().Status(), OfferStatus::Finished);
        EXPECT_EQ(Count("PurchaseProduct"), 1);
        EXPECT_EQ(Pending(), 0);
    }
    EXPECT_EQ(Logged("could not be granted now: it stays pending"), 0);
}

TEST_F(PurchaseTest, ATapOnAnotherOfferWhileAPurchaseIsOpenLeavesItToTheOfferThatWasPaidFor) {
    // The first offer's Buy opens the store's sheet at $5. Half its time later the next offer, on at $10 by
    // then, takes the window, and its Buy is refused while the sheet is open; then the first runs out, and
    // the sheet is paid. The purchase is the first offer's, though the next one is what was tapped last.
    const auto buyBoth = [this] {
        Offer& first = TapBuyOfSoldOffer();
        clock->Advance(first.duration / 2);
        Step();
        OffersController::offerRate.set(10);
        Offer& next = dynamic_cast<Offer&>(*OffersController::instance->find(first.nextOfferId));
        TapBuy(next);
        clock->Advance(first.duration / 2 + 1);
        Step(2);
        ASSERT_EQ(first.Status(), OfferStatus::Finished);
    };
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed at the payment" : "granted in the same run");
        Stored().DeleteAll();
        Restart();
        const auto bought = Count("OfferBought");
        if (killed) {
            KilledAtPayment(buyBoth);
            StartLater(60);
        } else {
            StartGame();
            buyBoth();
            Click("/StoreSheet/Window/Body/StoreBuyButton");
            Step(3);
        }
        ASSERT_EQ(Count("OfferBought"), bought + 1);
        EXPECT_EQ(Member(Events("OfferBought").back(), "Id"), ToText(SoldOffer().id));
        EXPECT_EQ(Pending(), 0);
    }
}

TEST_F(PurchaseTest, APurchaseStoredWithoutItsSaleGoesToTheOfferThatSellsItsPriceStep) {
    // As earlier versions of the game stored a pending purchase, with the offer whose button was tapped.
    struct Case {
        std::string_view name;
        int rate;            ///< The offer rate at which the offer is on; it is not when below zero.
        int tappedFor;       ///< The dollars of the tap kept, or -1.
        std::string product; ///< What was paid.
        bool gives;
        int rateAfter; ///< Raised as a purchase at the step paid raises it.
    };
    for (const auto& [name, rate, tappedFor, product, gives, rateAfter] :
         {Case{"on at $10, written at $5", 10, -1, "offer10", true, 20},
          Case{"on at $10, bought at $20", 10, -1, "offer20", false, 10},
          Case{"over, tapped at $5", -1, 5, "offer5", true, 5 + 5},
          Case{"over, tapped at $10", -1, 10, "offer10", true, 5 + 10},
          Case{"over, tapped at $5, bought at $20", -1, 5, "offer20", false, 5}}) {
        SCOPED_TRACE(name);
        Stored().DeleteAll();
        Restart();
        StartGame();
        if (rate >= 0) {
            OffersController::offerRate.set(rate);
            SoldOffer().activate();
        }
        Stored().SetInt("OFFER_BEING_BOUGHT", tappedFor > 0 ? SoldOffer().id : -1);
        Stored().SetInt("OFFER_BEING_BOUGHT_FOR", tappedFor);
        Stored().SetString("SANDBOX_PENDING_sandbox-000007",
                           Format(R"({{"product":"{0}","buyer":""}})", product));
        const auto bought = Count("OfferBought");
        StartLater(60);
        EXPECT_EQ(Count("OfferBought"), bought + (gives ? 1 : 0));
        EXPECT_EQ(Pending(), gives ? 0 : 1);
        EXPECT_EQ(OffersController::offerRate.get(), rateAfter);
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
    EXPECT_FALSE(Find("/MainUI/Safe/Side/VipButton").IsActiveSelf());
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
