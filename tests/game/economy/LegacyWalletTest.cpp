/*
 * Checks the old counters, CurrencyOld, CurrencyController and CurrencyIndicator, against the
 * stored values and the Currency balances of the game. The first two tests use old counters placed
 * in the game's scene by SetUp; the others call CurrencyController's static methods, and the last
 * one replaces the scene with two indicators.
 */
#include "engine/ui/Text.h"
#include "game/app/ads/AdController.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/legacy/CurrencyController.h"
#include "game/economy/legacy/CurrencyOld.h"

namespace {

using namespace Game;
using enum Warloom::ItemType;

/// The game's scene with the old counters, which the game itself never places.
class LegacyWalletTest : public Testing::EconomyTest {
protected:
    // The base set-up has to run first, since the scene is started on top of it. Each counter
    // writes to the Text on its own object.
    void SetUp() override {
        EconomyTest::SetUp();
        StartScene(R"(
            base: scenes/game
            children:
              OldEnergy: {components: {Text: {}, CurrencyOld: {type: Energy, defaultValue: 20, valueText: "@."}}}
              OldExp: {components: {Text: {}, CurrencyOld: {type: Exp, defaultValue: 0, valueText: "@."}}}
        )");
        Step(4);
    }
    CurrencyOld& Old(std::string_view name) { return Find<CurrencyOld>(Format("/{0}", name)); }
};

TEST_F(LegacyWalletTest, WithoutItsShortcutsTheOldEnergyWindowSpendsAndGrantsNothing) {
    // 5 differs from the default of 0 that OldExp has, so an init that wrote its default into the
    // wallet would be noticed.
    Wallet(Exp).setValue(5);
    for (const std::string_view action : {"buy", "watchVideo", "init"}) {
        SCOPED_TRACE(action);
        const int gems = Balance(Gem);
        const int energy = Balance(Energy);
        if (action == "buy") {
            Old("OldEnergy").buy();
        } else if (action == "watchVideo") {
            Old("OldEnergy").watchVideo();
            (*AdController::giveReward)();
        } else {
            Old("OldExp").init();
        }
        EXPECT_EQ(Balance(Gem), gems);
        EXPECT_EQ(Balance(Energy), energy);
        EXPECT_EQ(Balance(Exp), 5);
    }
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(LegacyWalletTest, ItsInitOverwritesTheStoredBalanceAndEnergyRegrows) {
    // 50 differs from the default of 20, so reading 20 afterwards proves that init wrote over the
    // stored balance.
    Stored().SetInt("CURRENCY_Energy", 50);
    Old("OldEnergy").init();
    EXPECT_EQ(Stored().GetInt("CURRENCY_Energy"), 20);
    // One second more than the regrowth time earns a single point: 20 + 1 = 21.
    Wait(CurrencyOld::energyMaxSeconds + 1);
    EXPECT_EQ(Old("OldEnergy").value(), 21);
}

TEST_F(LegacyWalletTest, TheOldStoreSpendsOnlyWhatItKeeps) {
    // The rows share one balance and run in order. The first takes 50 and leaves 150; the next two
    // are refused, being too much and negative. Spending keys answers true but leaves the coins
    // alone.
    for (const auto& [type, amount, answer, coins] : {std::tuple{CurrencyType::Coin, 50, true, 150},
                                                      {CurrencyType::Coin, 500, false, 150},
                                                      {CurrencyType::Coin, -1, false, 150},
                                                      {CurrencyType::Key, 5, true, 150}}) {
        EXPECT_EQ(CurrencyController::spendCurrency(type, amount, "Test"), answer) << amount;
        EXPECT_EQ(CurrencyController::coins(), coins);
    }
    CurrencyController::addCurrency(CurrencyType::Gem, 7, "Test");
    // A negative addition is ignored; if it counted, the gems would be back at 0.
    CurrencyController::addCurrency(CurrencyType::Gem, -7, "Test");
    EXPECT_EQ(CurrencyController::gems(), 7);
}

TEST_F(LegacyWalletTest, AnOldCounterShowsItsBalanceAndCountsOnlyItsOwnKindWhileShown) {
    StartScene(
        R"(children: {Coins: {components: {Text: {}, CurrencyIndicator: {type: Coin, currencyCountText: "@."}}},
        Gems: {active: false, components: {Text: {}, CurrencyIndicator: {type: Gem, currencyCountText: "@."}}}})");
    Step();
    const Engine::Text& coins = Find<Engine::Text>("Coins");
    const int start = CurrencyController::coins();
    EXPECT_EQ(coins.GetText(), Engine::ToText(start));
    CurrencyController::addCurrency(CurrencyType::Coin, 700, "Test");
    Step();
    // After one frame the text is neither the old balance nor the new one, so the counter is seen
    // on its way.
    EXPECT_NE(coins.GetText(), Engine::ToText(start)) << "It counts towards the new balance";
    EXPECT_NE(coins.GetText(), Engine::ToText(start + 700));
    Wait(1);
    EXPECT_EQ(coins.GetText(), Engine::ToText(start + 700));

    CurrencyController::addCurrency(CurrencyType::Gem, 7, "Test");
    Wait(1);
    EXPECT_EQ(coins.GetText(), Engine::ToText(start + 700));
    // No frame passes between showing the object and reading its text, so the counter has to
    // refresh as it becomes active.
    Find("Gems").SetActive(true);
    EXPECT_EQ(Find<Engine::Text>("Gems").GetText(), Engine::ToText(CurrencyController::gems()))
        << "A hidden counter catches up when it shows";
}

} // namespace
