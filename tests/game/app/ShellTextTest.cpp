#include "engine/ui/Text.h"
#include "game/app/ShellTest.h"
#include "game/app/l10n/L.h"
#include "game/app/l10n/LocalizationController.h"
#include "game/app/l10n/LocalizationText.h"
#include "game/app/timers/Timer.h"
#include "game/app/util/Tools.h"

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
