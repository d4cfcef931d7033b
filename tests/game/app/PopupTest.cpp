/*
 * Checks when popups can be seen and touched as UIController shows, queues and hides them, with
 * waits of half a second to let fades end.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/ShellTest.h"
#include "game/app/windows/UIController.h"

namespace {

using namespace Game;
using PopupTest = Testing::ShellTest;

TEST_F(PopupTest, ADelayedHideKeepsThePopupInViewButOutOfReach) {
    StartGame();
    UIController::showPopup("SettingsPopup");
    Wait(0.5);
    const auto& canvas = Find<Engine::Canvas>("SettingsPopup");
    UIController::popup("SettingsPopup").hidePopupAfter(1.5F);
    Wait(1.4);
    EXPECT_TRUE(canvas.IsEnabled());
    EXPECT_FALSE(canvas.TakesHits());
    EXPECT_EQ(Find<Engine::CanvasGroup>("SettingsPopup").Alpha(), 1);
    // Now 1.8 seconds have passed, which leaves 0.3 after the delay of 1.5 for the popup to go.
    Wait(0.4);
    EXPECT_FALSE(canvas.IsEnabled());
}

TEST_F(PopupTest, AnUnqueuedPopupShowsOverTheQueueAndShowingTheHeadAgainFadesItAnew) {
    StartGame();
    UIController::showPopup("SettingsPopup");
    Wait(0.5);
    UIController::showPopup("PrivacyPopup"); // Out of the queue.
    Wait(0.5);
    EXPECT_TRUE(UIController::popup("PrivacyPopup").isActive());
    UIController::hidePopup("PrivacyPopup");
    Wait(0.5);
    EXPECT_TRUE(UIController::popup("SettingsPopup").isActive()) << "the head stays";

    UIController::showPopup("SettingsPopup");
    // One frame into the fade the opacity must be low; a popup left as it was would still be at 1.
    Step();
    EXPECT_LT(Find<Engine::CanvasGroup>("SettingsPopup").Alpha(), 0.5);
    EXPECT_EQ(Events("PopupShow").size(), 4U) << "the menu, and three shows";
}

} // namespace
