#include "engine/platform/Folders.h"
#include "game/app/ShellTest.h"

namespace {

using Testing::ShellTest;

/// A file of the game's own content or assets, as it stands.
std::string Original(std::string_view path) {
    return Engine::ContentFiles({Engine::Folders::Content(), Engine::Folders::Assets()}).Read(path);
}

TEST_F(ShellTest, DamagedContentIsAnErrorAtStartThatNamesTheFile) {
    const std::string coin = Original("data/battle/Coin.yaml");
    std::string popup = Original("ui/BattleResultPopup.yaml");
    const std::size_t padding = popup.find("padding: 56");
    popup.replace(padding, 11, "padding: 99999999999999999999");
    const std::string paddingError = Engine::Format(
        "ui/BattleResultPopup.yaml:{0}: ColumnLayout: padding is 1E+20",
        std::count(popup.begin(), popup.begin() + static_cast<std::ptrdiff_t>(padding), '\n') + 1);
    const struct {
        std::string path, bytes;
        std::string_view told;
    } cases[] = {
        {"data/battle/Coin.yaml", coin + "junk: [1, {\n", "data/battle/Coin.yaml:3: bad YAML"},
        {"data/battle/Coin.yaml", coin + "---\nkey: gem\n", "data/battle/Coin.yaml:3: more follows"},
        {"scenes/game.yaml", Original("scenes/game.yaml") + "---\n", "scenes/game.yaml:"},
        {"ui/BattleResultPopup.yaml", popup, paddingError},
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
