/*
 * Plays the game once to learn which keys it stores, then damages one key at a time and checks
 * that the game still starts, opens its windows and begins a battle. The whole walk is run once
 * for each kind of Damage. A round works in a fixed order: end the scene, refill the store from
 * the recorded values, spoil one key, restart, play. Because each round begins from the same
 * values, a failure points at a single key.
 */
#include "game/app/ShellTest.h"
#include "game/app/windows/UIController.h"
#include "game/battle/BattleController.h"

#include <limits>

namespace {

using Engine::Preferences;
using Testing::ShellTest;
using Values = std::map<std::string, Preferences::Value, std::less<>>;

/// What a stored key may hold after a bug of an older version, a hand edit or a damaged disk.
enum class Damage { wrongType, emptyText, negative, huge };

class StoredKeysTest : public ShellTest, public ::testing::WithParamInterface<Damage> {
protected:
    /// The buttons of the menu that open a window or a screen.
    static constexpr std::string_view Openers[] = {"MainUI/Safe/Tabs/ShopButton",
                                                   "MainUI/Safe/Tabs/ArenaButton",
                                                   "MainUI/Safe/Tabs/PuzzleButton",
                                                   "MainUI/Safe/Tabs/SettingsButton",
                                                   "MainUI/Safe/Side/InventoryButton",
                                                   "MainUI/Safe/Side/RateButton",
                                                   "Wallet/Safe/Coins",
                                                   "Wallet/Safe/Gems"};

    /// Opens every window in turn, and then begins a battle and plays a little of it. Fails at a hang.
    void PlayALittle() {
        StartGame();
        for (const std::string_view opener : Openers) {
            SCOPED_TRACE(opener);
            // An opener that has no usable button is passed over, because a damaged key may change
            // what the menu offers. What is judged here is whether popups can be closed and a
            // battle can begin.
            if (auto* button = Find(opener).GetComponent<Engine::Button>(); button && button->IsUsable()) {
                button->Click();
                Wait(0.3);
            }
            // Hiding one popup may bring up another, so the loop runs until none is active. Ten
            // hides are allowed, for tries 0 to 9; a popup still open after them fails here
            // instead of keeping the loop running for ever.
            for (int tries = 0; Game::Popup* open = Game::UIController::activePopup(); ++tries) {
                ASSERT_LT(tries, 10) << open->Object().Path() << " cannot be closed";
                open->hidePopup();
                Step();
            }
        }
        Game::UIController::showScreen("MainUI");
        Step();
        Click("MainUI/Safe/BattleButton");
        ASSERT_TRUE(StepUntil([] { return Game::BattleController::instance->battleStarted; }, 5))
            << "the battle did not begin";
        Wait(2);
    }

    /// Clicks the usable button whose path ends so; false when there is none.
    static bool Press(std::string_view ending) {
        for (Engine::Button* button : Engine::Scene::Current().FindComponents<Engine::Button>()) {
            // An ending such as RewardOkButton finds its button wherever the window hangs in the
            // scene. The first usable match takes the click, and a match that is not usable does
            // not end the search.
            if (button->Object().Path().ends_with(ending) && button->IsUsable()) {
                button->Click();
                return true;
            }
        }
        return false;
    }

    /// The keys that the game stores while it is played, with their values: purchases in the shop and in the
    /// store, an ad, the settings, the puzzle and a battle to its end.
    Values PlayedState() {
        StartGame();
        // Each pair is a button and the seconds to wait after it. The order is part of the script,
        // since a window must be open before its buttons can be pressed. A press that finds
        // nothing is recorded as a failure, but the script runs on.
        for (const auto& [press, seconds] : std::initializer_list<std::pair<std::string_view, double>>{
                 {"Wallet/Safe/Coins", 2},
                 {"Coins500/Price", 2},
                 {"RewardOkButton", 1},
                 {"Gems100/Price", 1},
                 {"StoreBuyButton", 2},
                 {"RewardOkButton", 1},
                 {"StarterSet/Buy", 1},
                 {"StoreBuyButton", 3},
                 {"ShopSetRewardPopup/Window/Body/OkButton", 1},
                 {"ShopPopup/Tween/CloseButton", 1},
                 {"Wallet/Safe/Coins", 2},
                 {"FreeCoins/Price", 4},
                 {"AdCloseButton", 2},
                 {"FreeCoins1Popup/Window/CloseButton", 1},
                 {"ShopPopup/Tween/CloseButton", 1},
                 {"Tabs/SettingsButton", 1},
                 {"SoundButton", 0.2},
                 {"MusicButton", 0.2},
                 {"BattleButton", 1},
                 {"AutoButton", 1}}) {
            SCOPED_TRACE(press);
            EXPECT_TRUE(Press(press));
            Wait(seconds);
        }
        // The condition does the pressing itself: it is asked again until one of the two buttons
        // is usable, and || keeps it from trying the second when the first took the click.
        EXPECT_TRUE(StepUntil(
            [] { return Press("BattleResultPopup/Window/Body/OkButton") || Press("ResultOkButton"); }, 300))
            << "the battle did not end";
        Wait(2);
        EXPECT_TRUE(Press("Tabs/PuzzleButton"));
        Wait(2);
        Restart();
        return Preferences::Current().All();
    }

    // Writes a value back under the type it was recorded with. The type matters as much as the
    // value: an int restored as text would already be the wrongType damage.
    static void Put(Preferences& stored, const std::string& key, const Preferences::Value& value) {
        if (const int* whole = std::get_if<int>(&value)) {
            stored.SetInt(key, *whole);
        } else if (const float* real = std::get_if<float>(&value)) {
            stored.SetFloat(key, *real);
        } else {
            stored.SetString(key, std::get<std::string>(value));
        }
    }
    // The type that the key had decides the form of the damage. A text has no negative or huge
    // form, so it gets the int -1 or the greatest int there; a number under emptyText gets a text.
    // In those cases the type is wrong as well.
    static void Spoil(Preferences& stored, const std::string& key, const Preferences::Value& was,
                      Damage damage) {
        const bool isText = std::holds_alternative<std::string>(was);
        const bool isFloat = std::holds_alternative<float>(was);
        switch (damage) {
        case Damage::wrongType: isText ? stored.SetInt(key, 7) : stored.SetString(key, "seven"); break;
        case Damage::emptyText: stored.SetString(key, ""); break;
        case Damage::negative: isFloat ? stored.SetFloat(key, -1) : stored.SetInt(key, -1); break;
        case Damage::huge:
            isFloat ? stored.SetFloat(key, std::numeric_limits<float>::max())
                    : stored.SetInt(key, std::numeric_limits<int>::max());
            break;
        }
    }
};

TEST_P(StoredKeysTest, TheGameStartsOpensItsWindowsAndBeginsABattleWhateverAKeyHolds) {
    const Values played = PlayedState();
    ASSERT_GT(played.size(), 20U) << "the game stored too little to be walked";
    for (const auto& [key, value] : played) {
        SCOPED_TRACE(key);
        Restart(); // Without a scene, nothing else writes.
        Preferences& stored = Preferences::Current();
        // Also drops what the previous round stored while it was played, so that the spoiled key
        // alone differs from the recorded state.
        stored.DeleteAll();
        for (const auto& [each, held] : played) {
            Put(stored, each, held);
        }
        Spoil(stored, key, value, GetParam());
        Restart();
        PlayALittle();
        // An ASSERT in PlayALittle leaves only that function, so the failure has to be asked for
        // here. The walk stops at the first bad key, which the trace names.
        if (HasFailure()) {
            return;
        }
    }
}

// The names are indexed by the enum's value, so both orders must agree: negative is 2 and gives
// Negative. A new kind of damage needs an entry here and one in the suite's values below.
std::string DamageName(const ::testing::TestParamInfo<Damage>& damage) {
    static constexpr const char* names[] = {"WrongType", "EmptyText", "Negative", "Huge"};
    return names[static_cast<int>(damage.param)];
}

INSTANTIATE_TEST_SUITE_P(Each, StoredKeysTest,
                         ::testing::Values(Damage::wrongType, Damage::emptyText, Damage::negative,
                                           Damage::huge),
                         DamageName);

} // namespace
