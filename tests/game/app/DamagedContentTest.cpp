/*
 * Damages one content file at a time and checks what the game does about it. Bad YAML, a value out
 * of range or a broken font must stop the start with a `ContentError` that tells where, while an
 * empty sound file leaves the game running and is logged once. `Original()` reads from the game's
 * own folders, so it gives the sound text even while a damaged copy is in place.
 */
#include "engine/platform/Folders.h"
#include "game/app/ShellTest.h"

namespace {

using Engine::Format;
using Testing::ShellTest;

/// A file of the game's own content or assets, as it stands.
std::string Original(std::string_view path) {
    return Engine::ContentFiles({Engine::Folders::Content(), Engine::Folders::Assets()}).Read(path);
}

TEST_F(ShellTest, DamagedContentIsAnErrorAtStartThatNamesTheFile) {
    const std::string coin = Original("data/battle/Coin.yaml");
    // The junk's end, and the second document's first line.
    const auto afterCoin = std::ranges::count(coin, '\n') + 2;
    std::string popup = Original("ui/BattleResultPopup.yaml");
    const std::size_t padding = popup.find("padding: 56");
    // 11 is the length of "padding: 56". The twenty nines round to 1E+20, as the message shows
    // them. Text before `padding` stays as it was, so the position still serves to count lines.
    popup.replace(padding, 11, "padding: 99999999999999999999");
    const auto paddingLine = std::ranges::count(std::string_view(popup).substr(0, padding), '\n') + 1;
    const struct {
        std::string path, bytes, told;
    } cases[] = {
        {"data/battle/Coin.yaml", coin + "junk: [1, {\n",
         Format("data/battle/Coin.yaml:{0}: bad YAML", afterCoin)},
        {"data/battle/Coin.yaml", coin + "---\nkey: gem\n",
         Format("data/battle/Coin.yaml:{0}: more follows", afterCoin)},
        {"scenes/game.yaml", Original("scenes/game.yaml") + "---\n", "scenes/game.yaml:"},
        {"ui/BattleResultPopup.yaml", popup,
         Format("ui/BattleResultPopup.yaml:{0}: ColumnLayout: padding is 1E+20", paddingLine)},
        {"fonts/Play-Regular.ttf", "", "'fonts/Play-Regular.ttf' cannot be read"},
        {"fonts/Play-Bold.ttf", Original("fonts/Play-Bold.ttf").substr(0, 100), "'fonts/Play-Bold.ttf'"},
    };
    for (const auto& [path, bytes, told] : cases) {
        Write(path, bytes);
        try {
            Restart();
            LoadScene("game");
            ADD_FAILURE() << "Started with a damaged " << path;
        } catch (const Engine::ContentError& error) {
            EXPECT_NE(std::string_view(error.what()).find(told), std::string::npos) << error.what();
        }
        // Put back before the next case, or its start could fail on this file instead.
        Write(path, Original(path));
    }
}

TEST_F(ShellTest, ADamagedSoundPlaysNothingAndIsNamedOnce) {
    Write("sounds/tap.wav", "");
    Restart();
    StartGame();
    Click("MainUI/Safe/BattleButton");
    Wait(0.5);
    EXPECT_EQ(Logged("'sounds/tap.wav' cannot be read"), 1);
    EXPECT_EQ(TakeFaults(), 0);
}

} // namespace
