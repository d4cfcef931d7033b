/*
 * Checks the texts that the game shows: how translation tables are read, that no words of one
 * language stay behind when the other is set, and how numbers, times and text files come out. The
 * language tests bring one screen after another into view and hand its name to a `look` function,
 * which gathers offending texts in a set; the comparison with an empty set at the end then names
 * them all at once. Untranslated leaves the scene in Russian, so a Russian run can call it between
 * looks. A stored language or player level is set before the scene loads.
 */
#include "engine/content/Content.h"
#include "engine/platform/ads/Ads.h"
#include "engine/platform/store/StorePage.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LocalizationText.h"
#include "engine/ui/Text.h"
#include "engine/ui/drawing/CanvasWalk.h"
#include "game/app/ShellTest.h"
#include "game/app/l10n/L.h"
#include "game/app/l10n/LocalizationController.h"
#include "game/app/timers/Timer.h"
#include "game/app/util/Tools.h"
#include "game/app/windows/Popup.h"
#include "game/app/windows/UIController.h"
#include "game/battle/BattleController.h"
#include "game/battle/puzzle/GameController.h"
#include "game/battle/puzzle/PuzzleMode.h"
#include "game/economy/offers/OffersController.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/hud/contracts/PlayerErrorMessageWrapper.h"
#include "warloom/hud/text/ErrorMessageTexts.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/selection/contracts/ISelectionManager.h"
#include "warloom/selection/tasks/EntityComponentTaskUI.h"

#include <functional>
#include <map>
#include <regex>
#include <set>

namespace {

using namespace Game;
class ShellTextTest : public Testing::ShellTest {
protected:
    using Look = std::function<void(std::string_view)>;

    /// Opens each of the game's windows in turn and hands its name to `look` while it shows.
    void LookAtEveryWindow(const Look& look) {
        // With no popups registered nothing would be looked at, so the game has to be started
        // first. The waits give each window time to open and to close before the next one.
        for (const auto& [name, popup] : *UIController::popups) {
            popup->showPopup();
            Wait(1);
            look(name);
            popup->hidePopup();
            Wait(0.5);
        }
    }
};

/// Adds each text on screen that reads as English, as "WHERE: TEXT": rich-text tags aside, any word of Latin
/// letters but the names that are the same in both languages and those in `names`.
void ListEnglish(std::string_view where, std::set<std::string>& english,
                 const std::set<std::string>& names = {}) {
    static const std::set<std::string> Same{"Warloom", "WARLOOM", "VIP", "English"};
    static const std::regex Tag("<[^>]*>");
    // Two letters at least, so the units in 1.00K or 15m 10s do not count as words.
    static const std::regex Word("[A-Za-z]{2,}");
    for (const Engine::Text* text : Engine::Scene::Current().FindComponents<Engine::Text>()) {
        const auto* rect = text->GetComponent<Engine::RectTransform>();
        if (!rect || !Engine::ShowsOnScreen(*rect)) {
            continue;
        }
        // Tag names are Latin words too and would be taken for English.
        const std::string shown = std::regex_replace(text->GetText(), Tag, "");
        for (auto word = std::sregex_iterator(shown.begin(), shown.end(), Word);
             word != std::sregex_iterator(); ++word) {
            // One foreign word is enough, and the text is listed once: in VIP Shop, VIP is passed
            // over and Shop lists the whole.
            if (!Same.contains(word->str()) && !names.contains(word->str())) {
                english.insert(Format("{0}: {1}", where, shown));
                break;
            }
        }
    }
}

/// The localized texts of the scene, shown or not, that have no Russian; the scene is in Russian after it.
std::vector<std::string> Untranslated() {
    LocalizationController::setLanguage(SystemLanguage::English); // Each shows its key.
    std::vector<std::string> keys;
    // The keys are collected while English is set and looked up after the switch to Russian; the
    // other way round there would be no keys to look up. Each localized text needs a Text beside
    // it.
    for (const Engine::LocalizationText* text :
         Engine::Scene::Current().FindComponents<Engine::LocalizationText>(Engine::Inactive::include)) {
        keys.push_back(text->GetComponent<Engine::Text>()->GetText());
    }
    LocalizationController::setLanguage(SystemLanguage::Russian);
    // L::s gives back the key when it finds no translation, so a key that equals its answer stays
    // in the list.
    std::erase_if(keys, [](const std::string& key) { return key.empty() || L::s(key) != key; });
    return keys;
}

TEST_F(ShellTextTest, TablesAreReadInOrderAndSurviveMalformedLines) {
    // A real line break ends a row, while a backslash and n inside a field are read as a line
    // break. A third field is ignored, and a row that lacks its separator, key or translation adds
    // nothing, so the lookup gives the key back. The carriage return is kept. One is translated
    // here and in the next table, and the later one wins.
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
    // The German text still stands after 2, and 0 brings English, where the key is the text.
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
    // French has no Two, so the key must show; Zwei would mean that the German table was still in
    // use.
    EXPECT_EQ(L::s("Two"), "Two");
}

TEST_F(ShellTextTest, AStoredNumberThatIsNoLanguageFollowsTheDevice) {
    // Replaces the 10 from SetUp; 999 must give way to the device's language and not be passed on.
    Stored().SetInt("LANGUAGE", 999);
    EXPECT_EQ(LocalizationController::language(), deviceLanguage());
}

TEST_F(ShellTextTest, EveryLocalizedTextOfTheGameHasItsRussian) {
    StartGame();
    ASSERT_FALSE(
        Engine::Scene::Current().FindComponents<Engine::LocalizationText>(Engine::Inactive::include).empty());
    EXPECT_EQ(Untranslated(), std::vector<std::string>());
}

// The tables are read one after another and a later one wins, so a key that two tables translate differently
// shows the other table's text everywhere, and an edit of the first one changes nothing.
TEST_F(ShellTextTest, NoTextHasTwoRussians) {
    StartGame();
    const Engine::Content& content = Engine::Content::Current();
    const std::string folder = "Localization/Russian";
    std::map<std::string, std::pair<std::string, std::string>, std::less<>> seen; // Key: translation, table.
    std::vector<std::string> conflicts;
    for (const std::string& name : content.List("text/" + folder, ".txt")) {
        const std::string table = content.Text(folder + "/" + name).value_or("");
        for (const std::string& line : Engine::Split(table, '\n')) {
            const auto fields = Engine::Split(line, ';');
            if (fields.size() < 2 || fields[0].empty()) {
                continue;
            }
            // try_emplace keeps the first translation, so each later row is compared with that
            // one. The same translation twice is no conflict.
            const auto [at, added] = seen.try_emplace(fields[0], fields[1], name);
            if (!added && at->second.first != fields[1]) {
                conflicts.push_back(Format("{0}: {1} in {2}, {3} in {4}", fields[0], at->second.first,
                                           at->second.second, fields[1], name));
            }
        }
    }
    // Guards against a pass on tables that were not found.
    EXPECT_GT(seen.size(), 100U);
    EXPECT_EQ(conflicts, std::vector<std::string>());
}

TEST_F(ShellTextTest, NothingThatTheGameShowsInRussianIsLeftInEnglish) {
    Stored().SetInt("LANGUAGE", static_cast<int>(SystemLanguage::Russian));
    Stored().SetInt("PLAYER_LEVEL", 3); // Past the level from which offers come.
    StartGame();
    OffersController::instance->ActivateOffers();
    Wait(1);
    std::set<std::string> english;
    const auto look = [&english](std::string_view where) { ListEnglish(where, english); };
    look("the menu");
    int offers = 0;
    for (Engine::Button* offer : Engine::Scene::Current().FindComponents<Engine::Button>()) {
        // Offers are told by the names of their buttons; the count of 2 after the loop fails the
        // test when a renamed button would leave an offer unread.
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
    LookAtEveryWindow(look);
    // The platform's own windows: a store's sheet, an ad and the store's page.
    Engine::IStoreService::Current().Purchase("set1", "", "", [](const Engine::PurchaseResult&) {});
    Wait(1);
    look("the store's sheet");
    // The price proves that the sheet was open, so the look before it had something to read.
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
    EXPECT_EQ(english, std::set<std::string>());
}

// The code writes some texts once, when a view first shows; a switch in the settings must reach those too, on
// the menu behind the settings window and on every screen that was opened before it, either way.
TEST_F(ShellTextTest, ASwitchOfLanguageLeavesNoTextOfTheOtherOnScreensSeenBefore) {
    Stored().SetInt("PLAYER_LEVEL", 3); // Past the level from which offers come.
    StartGame();
    OffersController::instance->ActivateOffers();
    // Walks through menu, windows, puzzles and battle and ends on the menu again, where `choose`
    // begins with the settings button.
    const auto visit = [&](const Look& look) {
        Wait(1);
        look("the menu");
        LookAtEveryWindow(look);
        PuzzleMode::instance->openCatalogue();
        Wait(1);
        look("the puzzles");
        GameController::instance->startNextPuzzle();
        Wait(1);
        look("a puzzle");
        PuzzleMode::instance->leave();
        UIController::showScreen("MainUI");
        BattleController::instance->startBattleClick();
        Wait(1);
        look("the battle");
        BattleController::instance->exitBattleClick();
        Wait(1);
        look("the result");
        Click("BattleResultPopup/Window/ResultOkButton");
        Wait(2);
        look("the menu after a battle");
    };
    // Switches through the dropdown as a player would: entry 1 is Russian, 0 English. The settings
    // window is looked at while it is open, then the whole tour runs again.
    const auto choose = [&](int entry, const Look& look) {
        Click("MainUI/Safe/Tabs/SettingsButton");
        Wait(1);
        Find<Engine::Dropdown>("SettingsPopup/Window/Body/Language/LanguageDropdown").SetValue(entry);
        Wait(0.5);
        look("the settings");
        UIController::hidePopup("SettingsPopup");
        visit(look);
    };
    // This first round reads nothing: it lets the views write their English texts, so that the
    // rounds after it meet views that have to be rewritten.
    visit([](std::string_view) {});

    std::set<std::string> english;
    choose(1, [&](std::string_view where) { ListEnglish(where, english); });
    EXPECT_EQ(english, std::set<std::string>());

    // Matches the UTF-8 bytes of one Cyrillic letter, U+0400 to U+04FF: a lead byte from D0 to D3
    // and one byte from 80 to BF, such as D0 AF for Я.
    static const std::regex Cyrillic("[\xD0-\xD3][\x80-\xBF]");
    std::set<std::string> russian;
    choose(0, [&](std::string_view where) {
        for (const Engine::Text* text : Engine::Scene::Current().FindComponents<Engine::Text>()) {
            const auto* rect = text->GetComponent<Engine::RectTransform>();
            if (rect && Engine::ShowsOnScreen(*rect) && std::regex_search(text->GetText(), Cyrillic) &&
                text->GetText() != "Русский") { // The language menu names each in its own.
                russian.insert(Format("{0}: {1}", where, text->GetText()));
            }
        }
    });
    EXPECT_EQ(russian, std::set<std::string>());
}

TEST_F(ShellTextTest, NothingThatTheSkirmishAndItsLobbyShowInRussianIsLeftInEnglish) {
    Stored().SetInt("LANGUAGE", static_cast<int>(SystemLanguage::Russian));
    // The lobby's default names are the stored names of the slots, which the player may change.
    const std::set<std::string> names{"player", "npc"};
    std::set<std::string> english;
    const auto look = [&](std::string_view where) { ListEnglish(where, english, names); };
    LoadScene("main_menu");
    Step(4);
    look("the demo's menu");
    EXPECT_EQ(Untranslated(), std::vector<std::string>());
    Click("Menu/Safe/Menu/Buttons/SingleplayerButton");
    Wait(0.5);
    look("the lobby");
    EXPECT_EQ(Untranslated(), std::vector<std::string>());
    // The entries of a menu are on screen while it is open, so each is opened, looked at and
    // closed in turn.
    for (const char* menu : {"Lobby/Window/Safe/Settings/Map", "Lobby/Window/Safe/Settings/Defeat",
                             "Lobby/Window/Safe/Settings/Speed", "Lobby/Window/Safe/Settings/Resources",
                             "Lobby/Window/Safe/Factions/Slots/FactionSlot (1)/Faction",
                             "Lobby/Window/Safe/Factions/Slots/FactionSlot (1)/Opponent"}) {
        Find<Engine::Dropdown>(menu).Open();
        Step(2);
        look(menu);
        Find<Engine::Dropdown>(menu).Close();
    }
    Click("Lobby/Window/Safe/Factions/AddButton");
    Step(2);
    look("a message of the lobby");
    Click("Lobby/Window/Safe/Top/BackButton"); // Else the lobby would build the next match.
    Wait(0.5);

    LoadScene("skirmish");
    Step(4);
    look("the skirmish");
    EXPECT_EQ(Untranslated(), std::vector<std::string>());
    auto& match = Find<Warloom::IGameManager>("Match");
    auto& selection = *match.GetService<Warloom::ISelectionManager>();
    // Refs, because stepping and clicking can remove commands from the panel while the list is
    // kept.
    std::vector<Ref<Warloom::EntityComponentTaskUI>> commands;
    // The worker comes last because its commands stay in `commands` for the placement after the
    // loop.
    for (const char* picked : {"headquarters", "worker"}) {
        const auto owned = match.GetFactionSlot(0)->FactionMgr()->FactionEntities();
        const auto entity = std::ranges::find_if(
            owned, [picked](const Warloom::IFactionEntity* each) { return each && each->Code() == picked; });
        ASSERT_NE(entity, owned.end()) << picked;
        selection.Add(*entity, Warloom::SelectionType::single);
        Step(2);
        look(picked);
        // Each command's tooltip, as the pointer over it shows it.
        commands.clear();
        for (Warloom::EntityComponentTaskUI* command :
             Engine::Scene::Current().FindComponents<Warloom::EntityComponentTaskUI>()) {
            commands.emplace_back(command);
        }
        ASSERT_FALSE(commands.empty()) << picked;
        for (Warloom::EntityComponentTaskUI* command : commands) {
            MoveMouse(command->GetComponent<Engine::RectTransform>()->ScreenBounds().Center());
            Step(2);
            // A tooltip that fails to show would leave nothing to read, and the look would pass.
            EXPECT_TRUE(Engine::ShowsOnScreen(Find<Engine::RectTransform>("Match/Hud/Screen/Safe/Tooltip")));
            look(Format("a command of {0}", picked));
        }
        MoveMouse({1, 1});
        Step(2);
    }
    // One of the worker's commands puts up a building, whose placement says what the spot is like.
    const auto& placing = Find<Engine::RectTransform>("Match/Hud/Screen/Safe/Placing");
    // Clicks commands until one opens the placement; those after it are passed over, as are
    // commands that are gone.
    for (Warloom::EntityComponentTaskUI* command : commands) {
        if (command && !Engine::ShowsOnScreen(placing)) {
            // Named in full because the fixture's own Click, which takes a path, hides the one
            // that takes a point.
            AppTest::Click(command->GetComponent<Engine::RectTransform>()->ScreenBounds().Center());
            Step(2);
        }
    }
    ASSERT_TRUE(Engine::ShowsOnScreen(placing));
    look("a placement");
    Click("Match/Hud/Screen/Safe/Placing/Cancel");
    Click("Match/Hud/Screen/Safe/Top/Pause");
    Step(2);
    look("the pause");
    Click("Match/Hud/Screen/Paused/Window/Body/Actions/Leave");
    Step(2);
    look("the question before leaving");
    EXPECT_EQ(english, std::set<std::string>());

    // What the match says when it refuses an order.
    static const std::regex Word("[A-Za-z]{2,}");
    // Each number from 0 to 99 must give a text without a Latin word, whether or not it names an
    // error.
    for (int code = 0; code < 100; ++code) {
        const std::string said = Warloom::PlayerTextOf({.message = static_cast<Warloom::ErrorMessage>(code)});
        EXPECT_FALSE(std::regex_search(said, Word)) << code << ": " << said;
    }
}

TEST_F(ShellTextTest, CompactNumbers) {
    // A bound belongs to the range beneath it: 1000 stays plain and 1001 is 1.00K, 10'000 keeps
    // two decimals and 15'000 has one, and 1'000'000 is still 1,000K. The negative number is left
    // as it is, and the last case is the largest 32-bit int.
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
    // The three functions differ in their blanks and in the parts they drop. 8110 is 2h 15m 10s
    // and loses its seconds in each. 88'205 is 1d 0h 30m 5s: two of them show the day alone, with
    // different blanks, and the third adds the 5s but not the 30m.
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
    // The overload for a plain number keeps a full hour as 60 minutes.
    EXPECT_EQ(Tools::getTimeStr(3600), "60m 0s");
}

TEST_F(ShellTextTest, ADocumentHidesItsResourceAndNoNameLeavesTheFolder) {
    // Write puts the file among the game's resources, folder.Write into the test's own folder.
    // LoadAsText is given the name without .txt, and the document in gamedata wins once it exists,
    // even after the resource was read.
    Write("text/Sheet.txt", "resource");
    folder.Write("data/secret.txt", "secret");
    EXPECT_EQ(Tools::LoadAsText("Sheet"), "resource");
    folder.Write("data/gamedata/Sheet.txt", "document");
    EXPECT_EQ(Tools::LoadAsText("Sheet"), "document");
    // This name and the next lead to the file written above, one level over gamedata, by a
    // relative and by a full path; both must come back empty.
    EXPECT_EQ(Tools::LoadAsText("../secret"), "");
    EXPECT_EQ(Tools::LoadAsText(folder / "data/secret"), "");
}

} // namespace
