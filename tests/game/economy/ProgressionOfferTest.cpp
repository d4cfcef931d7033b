/*
 * Claims the tiers of one progression offer directly, through the popup's buttons, through a store
 * purchase and through a late ad reward, then checks statuses, balances, the offer rate and stored
 * claims. StartGame must run before the offer is looked up, and a claim meant to be found at start
 * is stored before it. Tests that press buttons open the popup first.
 */
#include "game/app/ads/AdController.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/offers/OffersController.h"
#include "game/economy/offers/Price.h"
#include "game/economy/offers/ProgressionOfferViews.h"

namespace {

using namespace Game;
using enum Warloom::ItemType;

class ProgressionOfferTest : public Testing::EconomyTest {
protected:
    /// The scene's offer of four tiers: free, an ad, gems and the store.
    static ProgressionOffer& Path() {
        // The id also begins the keys of the stored claims: tier 1 is kept under 10[1]_CLAIMED.
        return *dynamic_cast<ProgressionOffer*>(OffersController::instance->find(10));
    }
    static std::vector<TierStatus> Statuses(ProgressionOffer& offer) {
        std::vector<TierStatus> statuses;
        for (const auto& tier : offer.Tiers()) {
            statuses.push_back(tier->Status());
        }
        return statuses;
    }
    PurchaseButton& Button(int tier) {
        return Find<PurchaseButton>(
            Format("/Economy/ProgressionOfferPopup/Window/Body/Tiers/View/Content/Tier{0}", tier));
    }
    void Open() {
        Path().activate();
        OfferItemExtensions::Show(Path(), "test");
        Step(2);
    }
};

TEST_F(ProgressionOfferTest, TiersUnlockInOrderAndEachClaimGrantsItsRowsOnce) {
    using enum TierStatus;
    StartGame();
    ProgressionOffer& offer = Path();
    EXPECT_EQ(Statuses(offer), (std::vector{Available, Unavailable, Unavailable, Unavailable}));
    const int coins = Balance(Coin);
    const int rate = OffersController::offerRate.get();
    offer.Tiers()[0]->setStatus(Claimed);
    // The repeated claim changes nothing: the coins rise by 300 once and the rate by 1 once.
    offer.Tiers()[0]->setStatus(Claimed);
    EXPECT_EQ(Statuses(offer), (std::vector{Claimed, Available, Unavailable, Unavailable}));
    EXPECT_EQ(Stored().GetInt("10[0]_CLAIMED"), 1);
    EXPECT_EQ(Balance(Coin), coins + 300);
    EXPECT_EQ(OffersController::offerRate.get(), rate + 1);

    offer.activate();
    // The purchase goes to the offer set here, so it claims tier 1 even though that is the ad
    // tier.
    OfferBase::instance = &offer;
    OffersController::buyOffer(3); // A store purchase claims the first available tier.
    EXPECT_EQ(Statuses(offer), (std::vector{Claimed, Claimed, Available, Unavailable}));
    offer.Tiers()[2]->setStatus(Claimed);
    offer.buy();
    EXPECT_EQ(offer.Status(), OfferStatus::Finished);
    // Read after the last tier has finished the offer, so a timeout that still moved the rate
    // would show.
    const int finished = OffersController::offerRate.get();
    offer.endTimer(); // Its timer ends later, but the offer is done.
    EXPECT_EQ(OffersController::offerRate.get(), finished);
}

TEST_F(ProgressionOfferTest, AStoredClaimCountsWhateverCameBefore) {
    using enum TierStatus;
    Stored().SetInt("10[1]_CLAIMED", 1);
    StartGame();
    // Tier 2 is open because tier 1 is claimed, even with tier 0 unclaimed; tier 3 still waits for
    // tier 2.
    EXPECT_EQ(Statuses(Path()), (std::vector{Available, Claimed, Available, Unavailable}));
}

TEST_F(ProgressionOfferTest, ALockedOrClaimedTierPaysNothingAndTheWindowMayCloseMidway) {
    StartGame();
    Open();
    Wallet(Gem).setValue(100);
    Button(2).Claim(); // Locked: gems are not spent.
    EXPECT_EQ(Balance(Gem), 100);
    const int coins = Balance(Coin);
    Button(0).Claim();
    Button(0).Claim(); // A second tap during its animation.
    EXPECT_EQ(Balance(Coin), coins + 300);
    Window<ProgressionOffer, ProgressionOfferPopup>::Instance().Logic().Hide(); // While it plays.
    Wait(2);
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(ProgressionOfferTest, AnAdThatAnswersLateClaimsOnlyTheTierThatWasPressed) {
    StartGame();
    Path().Tiers()[0]->setStatus(TierStatus::Claimed);
    Open();
    Button(1).Claim(); // The ad tier: its claim waits for the ad.
    Window<ProgressionOffer, ProgressionOfferPopup>::Instance().Logic().Hide();
    Path().Tiers()[1]->SetTierStatus(TierStatus::Claimed); // Meanwhile, by the store.
    OfferItemExtensions::Show(Path(), "test");             // The pooled views now show the later tiers.
    Step(2);
    const int gems = Balance(Gem);
    (*AdController::giveReward)();
    // A reward that claimed whatever the reused view shows by now, and not tier 1, would change
    // this tier or the gems.
    EXPECT_EQ(Path().Tiers()[2]->Status(), TierStatus::Available);
    EXPECT_EQ(Balance(Gem), gems);
}

} // namespace
