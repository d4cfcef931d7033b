#include "engine/platform/ads/Ads.h"
#include "engine/platform/store/StorePage.h"
#include "engine/ui/Text.h"
#include "engine/ui/drawing/CanvasWalk.h"
#include "game/app/ShellTest.h"
#include "game/app/l10n/L.h"
#include "game/app/l10n/LocalizationController.h"
#include "game/app/l10n/LocalizationText.h"
#include "game/app/timers/Timer.h"
#include "game/app/util/Tools.h"
#include "game/app/windows/Popup.h"
#include "game/app/windows/UIController.h"
#include "game/battle/BattleController.h"
#include "game/economy/offers/OffersController.h"

#include <regex>
#include <set>

namespace {

using namespace Game;
using ShellTextTest = Testing::ShellTest;

TEST_F(ShellTextTest, TablesAreReadInOrderAndSurviveMalformedLines) {
    Write("text/Localization/German/A.txt",
          "One;falsch\nTwo\\nlines;Zwei\\nZeilen;extra\nno separator\n;x\n\nEmpty;\nCr;w\r\n");
    Write("text/Localization/German/B.txt", "One;Eins");
    LocalizationController::setLanguage(SystemLanguage::German);
    for (const auto& [key, expected] : {std::pair("One", "Eins"),
                                        {"Two\nlines", "Zwei\nZeilen"},
                                        {"Cr", "w\r"},
                                        {"no separator", "no separator"},
                                        {"Empty", "Empty"},
                                        {"", ""}}) {
        EXPECT_EQ(L::s(key), expected);
    }
    LocalizationController::changeLanguage(2);
    EXPECT_EQ(L::s("One"), "Eins");
    LocalizationController::changeLanguage(0);
    EXPECT_EQ(L::s("One"), "One");
}

TEST_F(ShellTextTest, ASwitchBetweenTwoOtherLanguagesReadsOnlyTheSecondsTable) {
    Write("text/Localization/German/Menu.txt", "One;Eins\nTwo;Zwei");
    Write("text/Localization/French/Menu.txt", "One;Un");
    LocalizationController::setLanguage(SystemLanguage::German);
    LocalizationController::setLanguage(SystemLanguage::French);
    EXPECT_EQ(L::s("One"), "Un");
    EXPECT_EQ(L::s("Two"), "Two");
}

TEST_F(ShellTextTest, AStoredNumberThatIsNoLanguageFollowsTheDevice) {
    Stored().SetInt("LANGUAGE", 999);
    EXPECT_EQ(LocalizationController::language(), deviceLanguage());
}

TEST_F(ShellTextTest, EveryLocalizedTextOfTheGameHasItsRussian) {
    StartGame();
    const auto texts = Engine::Scene::Current().FindComponents<LocalizationText>(Engine::Inactive::include);
    std::vector<std::string> keys;
    keys.reserve(texts.size());
    for (const LocalizationText* text : texts) {
        keys.push_back(text->GetComponent<Engine::Text>()->GetText());
    }
    ASSERT_FALSE(keys.empty());
    LocalizationController::setLanguage(SystemLanguage::Russian);
    for (const std::string& key : keys) {
        EXPECT_TRUE(key.empty() || L::s(key) != key) << key;
    }
}

TEST_F(ShellTextTest, NothingThatTheGameShowsInRussianIsLeftInEnglish) {
    Stored().SetInt("LANGUAGE", static_cast<int>(SystemLanguage::Russian));
    Stored().SetInt("PLAYER_LEVEL", 3); // Past the level from which offers come.
    StartGame();
    OffersController::instance->ActivateOffers();
    Wait(1);
    std::set<std::string> english;
    const auto look = [&english](std::string_view where) {
        for (const Engine::Text* text : Engine::Scene::Current().FindComponents<Engine::Text>()) {
            const auto* rect = text->GetComponent<Engine::RectTransform>();
            if (!rect || !Engine::ShowsOnScreen(*rect)) {
                continue;
            }
            // Rich-text tags aside, a word of Latin letters is English; names are the same in both.
            static const std::regex Tag("<[^>]*>");
            static const std::regex Word("[A-Za-z]{2,}");
            const std::string shown = std::regex_replace(text->GetText(), Tag, "");
            for (auto word = std::sregex_iterator(shown.begin(), shown.end(), Word);
                 word != std::sregex_iterator(); ++word) {
                if (!std::set<std::string>{"Warloom", "WARLOOM", "VIP", "English"}.contains(word->str())) {
                    english.insert(Format("{0}: {1}", where, shown));
                    break;
                }
            }
        }
    };
    look("the menu");
    int offers = 0;
    for (Engine::Button* offer : Engine::Scene::Current().FindComponents<Engine::Button>()) {
        if (const std::string& name = offer->Object().Name();
            name == "OfferButton" || name == "ProgressionOfferButton") {
            offer->Click();
            ++offers;
            Wait(1);
            look(name);
            if (Popup* shown = UIController::activePopup()) {
                shown->hidePopup();
            }
            Wait(0.5);
        }
    }
    EXPECT_EQ(offers, 2);
    for (const auto& [name, popup] : *UIController::popups) {
        popup->showPopup();
        Wait(1);
        look(name);
        popup->hidePopup();
        Wait(0.5);
    }
    // The platform's own windows: a store's sheet, an ad and the store's page.
    Engine::IStoreService::Current().Purchase("set1", "", [](const Engine::PurchaseResult&) {});
    Wait(1);
    look("the store's sheet");
    EXPECT_EQ(Find<Engine::Text>("StoreSheet/Window/Body/Product/Price").GetText(), "$6.99");
    Click("StoreSheet/Window/Body/StoreCancelButton");
    Engine::IAdService::Current().ShowRewarded();
    Wait(5);
    look("an ad");
    Click("RewardedAd/Window/Body/AdCloseButton");
    Engine::StorePageCard::Open(""); // An application id is a name, the same in every language.
    Wait(1);
    look("the store's page");
    Click("StorePage/Window/Body/StorePageBackButton");
    Wait(1);
    BattleController::instance->startBattleClick();
    Wait(1);
    look("the battle");
    BattleController::instance->exitBattleClick();
    Wait(1);
    look("the result");
    // A set's title shows what its data holds, in every language. The free set's lies below the fold here.
    EXPECT_EQ(english, (std::set<std::string>{"ShopPopup: Commander set", "ShopPopup: Starter set"}));
}

TEST_F(ShellTextTest, CompactNumbers) {
    for (const auto& [number, text] : {std::pair(-5000, "-5000"),
                                       {1000, "1000"},
                                       {1001, "1.00K"},
                                       {10'000, "10.00K"},
                                       {15'000, "15.0K"},
                                       {150'000, "150K"},
                                       {1'000'000, "1,000K"},
                                       {1'500'000, "1.50M"},
                                       {100'000'000, "100.0M"},
                                       {2'147'483'647, "2,147M"}}) {
        EXPECT_EQ(Tools::getNumberString(number), text);
    }
}

TEST_F(ShellTextTest, TheThreeTimeTextsKeepTheirBlanks) {
    const struct {
        int seconds;
        const char *tools, *timer, *variant;
    } cases[] = {{0, "0s", " 0s", " 0s"},
                 {910, "15m 10s", "15m 10s", "15m 10s"},
                 {8110, "2h 15m", "2h 15m", "2h 15m"},
                 {88'205, "1d  ", "1d ", "1d  5s"},
                 {106'200, "1d 5h ", "1d 5h ", "1d 5h "}};
    for (const auto& [seconds, tools, timer, variant] : cases) {
        const auto span = Engine::TimeSpan::FromSeconds(seconds);
        EXPECT_EQ(Tools::getTimeStr(span), tools);
        EXPECT_EQ(Timer::getTimeStr(span), timer);
        EXPECT_EQ(Timer::TimeSpanToStr(span), variant);
    }
    EXPECT_EQ(Tools::getTimeStr(3600), "60m 0s");
}

TEST_F(ShellTextTest, ADocumentHidesItsResourceAndNoNameLeavesTheFolder) {
    Write("text/Sheet.txt", "resource");
    folder.Write("data/secret.txt", "secret");
    EXPECT_EQ(Tools::LoadAsText("Sheet"), "resource");
    folder.Write("data/gamedata/Sheet.txt", "document");
    EXPECT_EQ(Tools::LoadAsText("Sheet"), "document");
    EXPECT_EQ(Tools::LoadAsText("../secret"), "");
    EXPECT_EQ(Tools::LoadAsText(folder / "data/secret"), "");
}

} // namespace
