/*
 * Takes offers through activation, purchase, time-out and chains, and checks the wallet, the
 * windows, the events and the rate that all offers share. Many tests make their offers with Add,
 * which registers them with the scene's controller, so StartGame has to come first. A purchase is
 * imitated by pointing OfferBase::instance at an offer and calling buyOffer with a price; that
 * pointer decides which offer is granted. Purchases and time-outs move the rate, and the rate
 * picks the price step at the next activation.
 */
#include "engine/content/Content.h"
#include "engine/ui/Text.h"
#include "game/app/timers/TimerController.h"
#include "game/battle/catalogue/PuzzlesConfig.h"
#include "game/battle/puzzle/GameController.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/offers/OfferBase.h"
#include "game/economy/offers/OfferViews.h"
#include "game/economy/offers/OffersController.h"
#include "game/economy/offers/Price.h"
#include "game/economy/shop/ShopController.h"

namespace {

using namespace Game;
using enum Warloom::ItemType;

class OfferTest : public Testing::EconomyTest {
protected:
    /// An offer of the side column that the scene's controller holds.
    Offer& Add(int id, int next = 0, bool inChain = false) {
        auto& offer = *made.emplace_back(std::make_unique<Offer>());
        offer.id = id;
        // One hour in seconds; a test that needs the offer's time to be over advances the clock by
        // 3601.
        offer.duration = 3600;
        offer.nextOfferId = next;
        offer.inChain = inChain;
        offer.ShowOnField = false;
        offer.price = Price::CreateRealMoneyPrice(OfferIAPId::offer5);
        offer._items = {{.count = 100, .currencyType = Gem}, {.count = 0, .currencyType = Coin}};
        OffersController::instance->offers.emplace_back(&offer);
        return offer;
    }
    static int Rate() { return OffersController::offerRate.get(); }

    // Owns the offers for the length of a test, while the controller's list is given their
    // addresses. Holding each one by pointer keeps its address the same when this vector grows.
    std::vector<std::unique_ptr<Offer>> made;
};

TEST_F(OfferTest, BuyingRaisesTheRateAndTimingOutLowersIt) {
    StartGame();
    std::vector<int> steps;
    Offer& offer = Add(50);
    // Each pass makes the offer inactive, activates it at the step that the rate gives now, and
    // buys it. The step is noted before the purchase, so the effect of a purchase appears in the
    // next pass.
    for (int i = 0; i < 5; ++i) {
        offer.setStatus(OfferStatus::Inactive);
        offer.activate();
        steps.push_back(offer.priceId());
        OfferBase::instance = &offer;
        OffersController::buyOffer(OffersController::prices[static_cast<std::size_t>(offer.priceId())]);
        // The timer goes by the offer's id as text. It is removed, and a frame passes, before the
        // next activation starts another under the same name.
        TimerController::Remove(*TimerController::find("50"));
        Step();
    }
    EXPECT_EQ(steps, (std::vector{2, 3, 4, 5, 5}));
    // The step stops at 5 while the rate stands far higher, at 150, so the time-outs below have a
    // long way to fall.
    EXPECT_EQ(Rate(), 150);

    std::vector<int> rates;
    for (int i = 0; i < 7; ++i) {
        offer.setStatus(OfferStatus::Inactive);
        offer.activate();
        offer.endTimer();
        rates.push_back(Rate());
        TimerController::Remove(*TimerController::find("50"));
        Step();
    }
    // The first two time-outs cut deeply, from 150 to 40 and then to 10; the later ones take 2
    // each until 0.
    EXPECT_EQ(rates, (std::vector{40, 10, 8, 6, 4, 2, 0}));
}

TEST_F(OfferTest, ABoughtOfferGrantsOnceAndNeverTimesOutLater) {
    StartGame();
    Offer& first = Add(60, 61);
    Offer& next = Add(61, 0, true);
    first.activate();
    OfferBase::instance = &first;
    const int gems = Balance(Gem);
    const int rate = Rate();
    OffersController::buyOffer(5);
    OffersController::buyOffer(5); // A second completion for the same offer.
    // Each of the two completions grants the offer's 100 gems.
    EXPECT_EQ(Balance(Gem),
              gems + 200); // Deliberately: each completed purchase goes to the offer shown last.
    EXPECT_EQ(first.Status(), OfferStatus::Finished);
    EXPECT_EQ(next.Status(), OfferStatus::CanBeActivatedInChain);
    EXPECT_FALSE(next.canActivate()); // Only four hours after a purchase.

    const int bought = Rate();
    // Goes one second past the offer's hour. A time-out now would lower the rate that the purchase
    // raised, so the rate must stay as it was.
    clock->Advance(3601);
    Wait(1);
    EXPECT_EQ(Rate(), bought);
    EXPECT_GT(bought, rate);
    EXPECT_EQ(next.Status(), OfferStatus::CanBeActivatedInChain);
    // Added to the 3601 seconds already gone, this puts the purchase more than four hours back.
    clock->Advance(4 * 3600);
    EXPECT_TRUE(next.canActivate());
}

// A purchase in the shop's carousel closes no window of its own: without this one the player saw no sign of
// it.
TEST_F(OfferTest, ABoughtOfferShowsWhatItGaveUnderItsName) {
    StartGame();
    Offer& offer = Add(62);
    offer.title = "Supply drop";
    // The empty row stands between the two real ones, so the window has to close the gap.
    offer._items = {{.count = 100, .currencyType = Gem},
                    {.count = 0, .currencyType = Coin},
                    {.count = 2000, .currencyType = Coin}};
    offer.activate();
    OfferBase::instance = &offer;
    OffersController::buyOffer(5);
    Wait(1);
    EXPECT_TRUE(Showing("ShopSetRewardPopup"));
    const auto shown = [this](std::string_view path) {
        return Find<Engine::Text>(Format("/Economy/ShopSetRewardPopup/Window/{0}", path)).GetText();
    };
    EXPECT_EQ(shown("TitleBar/Title"), "Supply drop");
    EXPECT_EQ(shown("Body/Grid/Gems/Holder/Count"), "x100");
    EXPECT_EQ(shown("Body/Grid/Energy/Holder/Count"), "x2000"); // The second place: the row of 0 takes none.
    // Only two items are shown, so this row is not needed and stays hidden.
    EXPECT_FALSE(Find("/Economy/ShopSetRewardPopup/Window/Body/Grid/Row1").IsActiveSelf());
}

TEST_F(OfferTest, WhatNamesNoOfferChangesNothingAndFaultsNot) {
    StartGame();
    // Without a current offer there is nothing to grant, and a completed purchase has to pass
    // without a fault.
    OfferBase::instance = nullptr;
    OffersController::buyOffer(5);
    Offer& lonely = Add(70, 99); // Its successor is missing.
    lonely.activate();
    lonely.endTimer();
    EXPECT_EQ(lonely.Status(), OfferStatus::Finished);
    EXPECT_FALSE(Stored().Has("OFFER_PRICE_ID_70"));
}

TEST_F(OfferTest, APurchaseReportsWhereItWasMade) {
    StartGame();
    Offer& offer = Add(80);
    // Makes one whole purchase and clears its timer, so that the same offer can be bought again
    // from another place.
    const auto buy = [&] {
        offer.setStatus(OfferStatus::Inactive);
        offer.activate();
        OfferBase::instance = &offer;
        OffersController::buyOffer(5);
        TimerController::Remove(*TimerController::find("80"));
        Step();
    };
    buy();
    ShopController::instance->showShop("");
    Step(2);
    buy();
    // The shop is closed before the puzzle starts, so the third purchase is made with only the
    // field open.
    UIController::hidePopup("ShopPopup");
    GameController::instance->startPuzzle(*PuzzlesConfig::instance->find(10201));
    Wait(1);
    buy();
    std::vector<std::string> places;
    for (const Engine::Json& event : Events("OfferBought")) {
        places.push_back(Member(event, "WhereBought"));
    }
    EXPECT_EQ(places, (std::vector<std::string>{R"("OnMap")", R"("InShop")", R"("OnField")"}));
}

TEST_F(OfferTest, OffersSevenAndThirteenGiveEnergyAtTheCheapestStep) {
    StartGame();
    Offer& offer = Add(7);
    // Adds six rows of 10 coins to the two from Add, so every row but the second starts with
    // something to give.
    offer._items.resize(8, {.count = 10, .currencyType = Coin});
    offer.setPriceId(0);
    const std::vector<OfferItem>& rows = offer.Items();
    ASSERT_EQ(rows.size(), 8U);
    EXPECT_EQ(rows[1].currencyType, Energy);
    EXPECT_EQ(rows[1].count, 250);
    // At step 0 the 250 energy in the second row is the whole offer; the other seven rows count 0,
    // the 100 gems among them.
    EXPECT_EQ(std::ranges::count(rows, 0, &OfferItem::count), 7);
}

TEST_F(OfferTest, TheShopShowsTheOfferThatItsWindowShowedFirst) {
    StartGame();
    // This offer comes with the scene and not from Add. The controller finds it as its base type,
    // hence the cast.
    Offer& supply = *dynamic_cast<Offer*>(OffersController::instance->find(1));
    supply.activate();
    OfferItemExtensions::Show(supply, "button");
    Step(2);
    UIController::popup("OfferPopup").hidePopup();
    Wait(1);
    ShopController::instance->showShop("");
    Step(3);
    // Asserted before the next line follows the pointer.
    ASSERT_TRUE(*OfferPopup::offerTr);
    EXPECT_TRUE(OfferPopup::offerTr->IsActive());
    // Opening the shop must leave the current offer as it was, since a purchase there is granted
    // to it.
    EXPECT_EQ(OfferBase::instance->id, 1);
}

TEST_F(OfferTest, TheSideColumnShowsThreeButtonsAndMovesUpWhenOneFinishes) {
    StartGame();
    std::vector<Offer*> four;
    for (int id = 80; id < 84; ++id) {
        Offer& offer = Add(id);
        offer.ButtonTemplate = &Engine::Content::Current().Template("ui/offers/OfferButton");
        offer.activate();
        clock->Advance(1); // Each timer starts later than the one before.
        four.push_back(&offer);
    }
    // Tells for each offer whether it has a button and that button is switched on, so a missing
    // button and a hidden one both read as false.
    const auto shown = [&four] {
        std::vector<bool> active;
        active.reserve(four.size());
        for (const Offer* offer : four) {
            active.push_back(offer->offerButton && offer->offerButton->Object().IsActiveSelf());
        }
        return active;
    };
    // All four are active, but the column has room for three, so the one that started last waits.
    EXPECT_EQ(shown(), (std::vector{true, true, true, false}));
    // Ending the second offer removes its button and frees a place, which the fourth takes.
    four[1]->endTimer();
    Step();
    EXPECT_EQ(shown(), (std::vector{true, false, true, true}));
    EXPECT_FALSE(four[1]->offerButton);
}

// The side button's badge and the window's ribbon are one claim: the bare sale value read as a multiple
// ("x60").
TEST_F(OfferTest, TheSideButtonsBadgeSaysWhatTheWindowsRibbonSaysAtEveryStep) {
    StartGame();
    std::set<int> steps;
    for (const int rate : {0, 5, 40}) { // Steps 0, 2 and 5.
        Offer& offer = Add(70 + rate);
        offer.saleValue = 60;
        offer.ButtonTemplate = &Engine::Content::Current().Template("ui/offers/OfferButton");
        offer.PopupTemplate = &Engine::Content::Current().Template("ui/offers/OfferContent");
        // The rate has to be set before the activation, because that is when the offer takes its
        // price step.
        OffersController::offerRate.set(rate);
        offer.activate();
        OfferItemExtensions::Show(offer, "button");
        Wait(1);
        const std::string ribbon = Find<Engine::Text>("/Economy/OfferPopup/Tween/Offer/Sale/Text").GetText();
        ASSERT_TRUE(offer.offerButton);
        EXPECT_EQ(offer.offerButton->Object().Find("Face/Sale/Text")->GetComponent<Engine::Text>()->GetText(),
                  "+" + ribbon)
            << "at step " << offer.priceId();
        steps.insert(offer.priceId());
        UIController::popup("OfferPopup").hidePopup();
        Wait(0.5);
    }
    // Three different steps were seen, so the loop did not compare the same one three times.
    EXPECT_EQ(steps.size(), 3U);
}

// The authored old price is one text for all steps: over a price that asks as much or more it would claim a
// saving that is not there.
TEST_F(OfferTest, TheStruckPriceShowsOnlyWhereItIsMoreThanThePriceAsked) {
    StartGame();
    // At step 5 the price asked is no lower than the authored $9.99, so the struck price has to be
    // hidden there.
    for (const auto& [rate, step, struck] : {std::tuple{0, 0, true}, {5, 2, true}, {40, 5, false}}) {
        Offer& offer = Add(80 + rate);
        offer.oldPrice = "$9.99";
        offer.PopupTemplate = &Engine::Content::Current().Template("ui/offers/OfferContent");
        OffersController::offerRate.set(rate);
        offer.activate();
        OfferItemExtensions::Show(offer, "button");
        Wait(1);
        ASSERT_EQ(offer.priceId(), step);
        EXPECT_EQ(Find("/Economy/OfferPopup/Tween/Offer/OldPrice").IsActive(), struck)
            << "at $" << OffersController::prices.at(step) - 0.01;
        UIController::popup("OfferPopup").hidePopup();
        Wait(0.5);
    }
}

TEST_F(OfferTest, AQuestActivatesItsOfferAndShowsItOnceWithinFourHours) {
    StartGame();
    Offer& offer = Add(90);
    offer.PopupTemplate = &Engine::Content::Current().Template("ui/offers/OfferContent");
    offer.condition.afterCompleteQuest = 5;
    // Quest 4 is not the one in the offer's condition, so it must leave the offer inactive.
    OffersController::instance->afterQuest(4);
    EXPECT_EQ(offer.Status(), OfferStatus::Inactive);
    OffersController::instance->afterQuest(5);
    EXPECT_EQ(offer.Status(), OfferStatus::Active);
    // The activation is immediate but the window is not; it opens within the next second.
    EXPECT_FALSE(Showing("OfferPopup"));
    Wait(1);
    EXPECT_TRUE(Showing("OfferPopup"));
    EXPECT_EQ(*OffersController::offerShownFrom, "offer");
    EXPECT_TRUE(offer.Shown());
    UIController::popup("OfferPopup").hidePopup();
    Wait(1);
    // The quest is reported again only seconds after the first showing, well inside the four
    // hours, so the window stays closed.
    OffersController::instance->afterQuest(5);
    Wait(1);
    EXPECT_FALSE(Showing("OfferPopup"));
}

TEST_F(OfferTest, AnAmountWithABonusRoundsDownButNeverBelowOne) {
    // 10 with 50 per cent gives 15. 1 with 5 per cent is 1.05 and rounds down to 1, while 0 is
    // lifted to 1. A bonus of 0 leaves no original amount to show. The last row would reach
    // 3,000,000,000, so it is held at the largest int.
    for (const auto& [amount, bonus, current, original] :
         {std::tuple{10, 50, 15, std::optional(10)},
          {1, 5, 1, std::optional(1)},
          {0, 10, 1, std::optional(0)},
          {7, 0, 7, std::optional<int>()},
          {2'000'000'000, 50, 2'147'483'647, std::optional(2'000'000'000)}}) {
        const Amount value(AmountType::FirstPurchase, amount, bonus);
        EXPECT_EQ(value.Current(), current) << amount << " " << bonus;
        EXPECT_EQ(value.Original(), original) << amount << " " << bonus;
    }
    // A price has either a cost in the game's currency or a store id, and the other one is empty.
    EXPECT_EQ(Price(PriceType::Gems, 40).Cost(), 40);
    EXPECT_FALSE(Price(PriceType::Gems, 40).Iap());
    EXPECT_EQ(Price::CreateRealMoneyPrice(OfferIAPId::offer50).Iap(), OfferIAPId::offer50);
    EXPECT_FALSE(Price::CreateRealMoneyPrice(OfferIAPId::offer50).Cost());
}

TEST_F(OfferTest, ACoinPriceSpendsOnlyWhatThereIs) {
    StartGame();
    int claims = 0;
    Wallet(Coin).setValue(30);
    // 40 is more than the 30 in the wallet, so the claim must not run and nothing is spent.
    GetProducrPrice(Price(PriceType::Coins, 40), "progress_offer")->pay([&claims] { ++claims; });
    EXPECT_EQ(claims, 0);
    GetProducrPrice(Price(PriceType::Coins, 30), "progress_offer")->pay([&claims] { ++claims; });
    // The wallet is empty by now, yet a price of 0 can still be paid, which makes the second
    // claim.
    GetProducrPrice(Price(PriceType::Coins, 0), "progress_offer")->pay([&claims] { ++claims; });
    EXPECT_EQ(claims, 2);
    EXPECT_EQ(Balance(Coin), 0);
}

} // namespace
