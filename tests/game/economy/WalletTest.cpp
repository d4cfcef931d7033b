/*
 * Runs the economy scene and checks that balances, experience levels and reward windows agree with
 * one another. Tests set a currency through setValue, add or spend, let frames pass with Wait or
 * Step, then read sliders, labels and windows by their scene path. The level is held in the static
 * LevelController::level, and level thresholds come from expSumToLevel, so the checks follow the
 * level table instead of repeating its numbers. StartGame comes first in each test, because the
 * wallets and scene objects are looked up after it.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleController.h"
#include "game/battle/tutorial/TutorialController.h"
#include "game/economy/CurrencyProgress.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/LevelController.h"
#include "game/economy/LevelPopup.h"
#include "game/economy/items/Item.h"
#include "game/economy/items/RewardPopup.h"
#include "game/economy/items/RewardResourceUI.h"

namespace {

using namespace Game;
using enum Warloom::ItemType;

class WalletTest : public Testing::EconomyTest {};

TEST_F(WalletTest, RefusesAChangePast32BitsAndCountsABattleKindWithoutATotal) {
    StartGame();
    // Five below the largest int, so that adding 10 would pass it. The whole change must be
    // refused: the balance neither wraps to a negative number nor is topped up by the 5 that would
    // fit.
    Wallet(Gem).setValue(std::numeric_limits<int>::max() - 5);
    Wallet(Gem).add(10, "Cheat");
    EXPECT_EQ(Balance(Gem), std::numeric_limits<int>::max() - 5);
    // Spending a negative amount is the same increase by another route, so it has to meet the same
    // limit.
    Wallet(Gem).spend(-10, "Cheat");
    EXPECT_EQ(Balance(Gem), std::numeric_limits<int>::max() - 5);

    Wallet(Energy).add(7, "Battle");
    EXPECT_EQ(BattleController::instance->battleCurrencies[Energy], 7);
    EXPECT_EQ(Currency::find(Biomass), nullptr); // A kind that the scene lacks is skipped, not a fault.
}

TEST_F(WalletTest, TheTopLevelShowsAFullBarAndOffersNoLevel) {
    StartGame();
    // The last level. With it reached, a million more experience must neither raise the level nor
    // offer one, and the bar stands at its maximum.
    const int rows = 60;
    LevelController::level.set(rows);
    Wallet(Exp).add(1'000'000, "Cheat");
    Wait(1);
    EXPECT_EQ(LevelController::level.get(), rows);
    EXPECT_FALSE(LevelController::availableToLevelUp());
    const auto& bar = Find<Engine::Slider>("/Wallet/Safe/Experience/Bar");
    EXPECT_EQ(bar.Value(), bar.MaxValue());
}

TEST_F(WalletTest, TheBarAndItsNumberCountTheExperienceOfTheLevelAndWhatItTakes) {
    StartGame();
    const auto& bar = Find<Engine::Slider>("/Wallet/Safe/Experience/Bar");
    const auto& label = Find<Engine::Text>("/Wallet/Safe/Experience/Bar/Label");
    LevelController::level.set(5);
    // expSumToLevel gives the running total at which a level begins, so the difference between two
    // neighbours is what level 5 itself takes.
    const int start = LevelController::expSumToLevel(5);
    const int step = LevelController::expSumToLevel(6) - start;
    // Each pair is a balance and the number the bar should show for it, which is the balance less
    // start and not below 0: start - 8 would come to -8 and shows 0.
    for (const auto& [experience, shown] : {std::pair(start + step / 2, step / 2),
                                            {start - 8, 0}, // A level that a puzzle gave starts empty.
                                            {start, 0}}) {
        Wallet(Exp).setValue(experience);
        Wallet(Exp).updateView(0);
        Wait(1);
        EXPECT_EQ(label.GetText(), Format("{0}/{1} XP", shown, step)) << experience;
        EXPECT_EQ(bar.Value(), static_cast<float>(shown));
        EXPECT_EQ(bar.MaxValue(), static_cast<float>(step));
    }
}

TEST_F(WalletTest, TheLevelWindowGivesOneLevelAndThirtyEnergyForEachLevelEarned) {
    StartGame();
    LevelController::level.set(1);
    Wallet(Exp).setValue(0);
    // Read before the window opens, so that the 30 checked below is only what the window gives.
    const int energy = Balance(Energy);
    Wallet(Exp).setValue(LevelController::expSumToLevel(2));
    UIController::showPopup("LevelPopup");
    Step(2);
    LevelController::level.set(1); // Set back after the bars have levelled, so that the window offers it.
    auto& window = Find<LevelPopup>("/Economy/LevelPopup");
    window.levelUpClick();
    window.levelUpClick(); // A second tap while it hides.
    window.overlayClick();
    // All three clicks land before another frame passes, yet only the first may count: the level
    // goes from 1 to 2 and the energy up by 30, not by 60 or 90.
    EXPECT_EQ(LevelController::level.get(), 2);
    EXPECT_EQ(Balance(Energy), energy + 30);
    Wait(2);
    EXPECT_FALSE(Showing("LevelPopup"));
}

TEST_F(WalletTest, ATutorialStepClosesTheLevelWindowAtOnce) {
    StartGame();
    LevelController::level.set(1);
    Wallet(Exp).setValue(LevelController::expSumToLevel(2));
    UIController::showPopup("LevelPopup");
    Step(2);
    LevelController::level.set(1);
    *TutorialController::isShowing = true;
    Find<LevelPopup>("/Economy/LevelPopup").levelUpClick();
    // Shorter than the 1.5 s named below, so a window that still waited its usual time would be
    // caught showing.
    Wait(0.8F);
    *TutorialController::isShowing = false;
    EXPECT_EQ(LevelController::level.get(), 2);
    EXPECT_FALSE(Showing("LevelPopup")); // Without the tutorial it would stand for 1.5 s.
}

TEST_F(WalletTest, TheLevelWindowShowsTheExperienceEarnedSinceItWasLastOpen) {
    StartGame();
    LevelController::level.set(1);
    Wallet(Exp).setValue(0);
    // This first opening records an experience of 0 as seen. What is added after the window closes
    // is then what the second opening has to show.
    UIController::showPopup("LevelPopup");
    Step(2);
    Find<LevelPopup>("/Economy/LevelPopup").hideClick();
    Wait(1);
    Wallet(Exp).add(LevelController::expSumToLevel(2) / 2, "Battle");
    UIController::showPopup("LevelPopup");
    Wait(1);
    EXPECT_FALSE(Find("/Economy/LevelPopup/Window/Body/Ready/LevelUpButton").IsActive())
        << "no button shows that cannot be pressed";
    EXPECT_TRUE(Find("/Economy/LevelPopup/Window/Body/NeedMore").IsActive());
    // The amount added was halved in whole numbers and this one as a float, so the two agree only
    // while the total for level 2 is even.
    EXPECT_EQ(Find<Engine::Slider>("/Economy/LevelPopup/Window/Body/Progress/Bar").Value(),
              static_cast<float>(LevelController::expSumToLevel(2)) / 2);
}

TEST_F(WalletTest, ItemsOfOneKindShareTheirCountAcrossLevels) {
    StartGame();
    Item first;
    first.type = Stone;
    first.level = 1;
    Item second;
    second.type = Stone;
    second.level = 2;
    // The same item may appear twice in one claim: first gets 5 + 1 and second 3, and all 9 land
    // in the one count of Stone.
    RewardResourceUI::claimAll({{&first, 5}, {&second, 3}, {&first, 1}}, "Test");
    EXPECT_EQ(first.resourcesCount(), 9);
    // The stored key names the kind but not the level, which is why both levels read the same
    // count.
    EXPECT_EQ(Stored().GetInt("ITEM_StoneRESOURCES_COUNT"), 9);

    Item gems;
    gems.type = Gem;
    const int before = Balance(Gem);
    // An item of a currency kind is paid into the wallet.
    RewardResourceUI::claim(gems, 4, "Test");
    EXPECT_EQ(Balance(Gem), before + 4);

    Window<Item, ContentPopup>::Instance().Show(first); // It drops nothing.
    EXPECT_EQ(Find<Engine::Text>("/Economy/ContentPopup/Window/Body/Text").GetText(),
              "Contains any 0 of these items");

    Item chest;
    chest.drops = {{.item = &first, .percent = 50}, {.item = &second, .percent = 50}};
    // first is also among the drops, to show that an item reachable both ways is listed once, with
    // the drops ahead of the chain.
    chest.hardDropChain = {&first, &gems};
    EXPECT_TRUE(ItemExtensions::GetAllItems(chest).empty()); // It is no source.
    chest.isSource = true;
    EXPECT_EQ(ItemExtensions::GetAllItems(chest), (std::vector<Item*>{&first, &second, &gems}));

    EXPECT_EQ(second.idDesc(), "Stone_2");
    second.level = 7;
    EXPECT_EQ(second.ShopGemsPrice(), 14);
    // Levels 0 and 16, just outside the 1 to 15 tried here, cost the same 150 as level 15.
    for (const auto& [level, cost] : {std::pair{0, 150}, {1, 1}, {15, 150}, {16, 150}, {8, 60}}) {
        second.level = level;
        EXPECT_EQ(second.cost(), cost) << level;
    }
}

TEST_F(WalletTest, TheRewardWindowShowsTheRowsIconLargeAndCentred) {
    StartGame();
    // A small icon at the left end of its button.
    RewardPopup::show(Find("/Economy/EnergyPopup/Tween/WithVip/EnergyForAd/Icon"), 30);
    Wait(1);
    const SceneObject& picture = Find("/Economy/RewardPopup/Window/Body/Picture/Copy");
    ASSERT_EQ(picture.ChildCount(), 1);
    // Screen bounds take in the parents' scale and anchors, so the comparison holds whatever local
    // layout the icon has. Height is not compared, so an icon need not be square.
    const Engine::Rect holder = picture.GetComponent<Engine::RectTransform>()->ScreenBounds();
    const Engine::Rect icon = picture.Child(0).GetComponent<Engine::RectTransform>()->ScreenBounds();
    EXPECT_NEAR(icon.width, holder.width, 1);
    EXPECT_NEAR(icon.Center().x, holder.Center().x, 1);
    EXPECT_NEAR(icon.Center().y, holder.Center().y, 1);
}

} // namespace
