/*
 * Checks that the main menu draws a frame only when something in it changes. The fixture starts
 * the game, attaches a frame recorder and empties it once the opening frames are over. Each record
 * is a string with one character per frame, '#' for drawn and '.' for skipped, and taking it
 * starts a new one.
 */
#include "ShellTest.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "support/WindowFrames.h"

#include <regex>

namespace {

using Testing::ShellTest;

/// The main menu as its window draws it.
class MenuRedrawTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartGame();
        frames.emplace(GetApp());
        Wait(3);
        std::ignore = frames->Take();
    }

    /// Whether what changed was drawn in its own frame, and in every frame after until it settled.
    [[nodiscard]] testing::AssertionResult ShowsAtOnceUntilStill(double seconds) {
        Wait(seconds);
        const std::string taken = frames->Take();
        // The whole record must match, so one skipped frame before or between drawn ones fails it.
        // A one-second wait gives 30 characters, so a change has at most 20 frames to settle.
        return std::regex_match(taken, std::regex("#+\\.{10,}")) ? testing::AssertionSuccess()
                                                                 : testing::AssertionFailure() << taken;
    }
    void Touch(std::string_view path, bool down) {
        const Engine::Vector2 point = Find<Engine::RectTransform>(path).ScreenBounds().Center();
        down ? Engine::InputFeed::TouchDown(0, point) : Engine::InputFeed::TouchUp(0, point);
    }

    std::optional<Testing::WindowFrames> frames;
};

TEST_F(MenuRedrawTest, TheMenuStandingStillDrawsNothingAndWhatChangesShowsAtOnce) {
    // Forget makes the next frame draw although nothing changed: the one '#' among the 60 frames
    // of two seconds.
    frames->Forget();
    Wait(2);
    EXPECT_EQ(frames->Take(), "#" + std::string(59, '.'));

    constexpr std::string_view Settings = "MainUI/Safe/Tabs/SettingsButton";
    Touch(Settings, true);
    EXPECT_TRUE(ShowsAtOnceUntilStill(1)) << "the pressed look";
    Touch(Settings, false);
    EXPECT_TRUE(ShowsAtOnceUntilStill(1.5)) << "the window opens";
    ASSERT_TRUE(Find("SettingsPopup").IsActive());

    Find<Engine::Dropdown>("SettingsPopup/Window/Body/Language/LanguageDropdown").SetValue(1);
    EXPECT_TRUE(ShowsAtOnceUntilStill(1)) << "another language";
    GetApp().SetScreenSize({600, 960});
    EXPECT_TRUE(ShowsAtOnceUntilStill(1)) << "a wider screen";
    frames->Forget();
    EXPECT_TRUE(ShowsAtOnceUntilStill(1)) << "back from the background";
}

} // namespace
