/*
 * Checks how keys drive the two kinds of control, one that is on while held and one that flips.
 * SetUp writes both controls as content before the match starts, then loads them with the match's
 * control manager. The tests press and release the shared key through SetKey and ask the manager
 * what it reports.
 */
#include "warloom/match/BareMatchTest.h"
#include "warloom/match/contracts/IGameControlsManager.h"

namespace Warloom {
namespace {

class GameControlsTest : public Testing::BareMatchTest {
protected:
    void SetUp() override {
        Write("data/Hold.yaml", "{class: ControlType, key: hold, defaultKeyCode: Space}");
        // Toggle shares the Space key with Hold, so one key press drives both and their answers
        // can be compared at the same moment.
        Write("data/Toggle.yaml",
              "{class: ControlType, key: toggle, defaultKeyCode: Space, enableType: toggle}");
        StartMatch();
        hold = &Engine::Content::Current().Load<ControlType>("Hold");
        toggle = &Engine::Content::Current().Load<ControlType>("Toggle");
        controls = &Service<IGameControlsManager>();
    }

    ControlType* hold = nullptr;
    ControlType* toggle = nullptr;
    IGameControlsManager* controls = nullptr;
};

TEST_F(GameControlsTest, AHoldFollowsItsKeyAndAToggleFlipsAtEachRelease) {
    EXPECT_TRUE(controls->InitControlType(hold) && controls->InitControlType(toggle));
    // Registering a control a second time is refused.
    EXPECT_FALSE(controls->InitControlType(toggle));

    // Two rounds are needed to see both flips: the first release turns the toggle on, the second
    // turns it off again.
    for (const bool wasOn : {false, true}) {
        SetKey(hold->DefaultKeyCode(), true);
        EXPECT_TRUE(controls->GetDown(hold) && controls->IsControlTypeEnabled(hold));
        EXPECT_EQ(controls->IsControlTypeEnabled(toggle), wasOn);
        SetKey(hold->DefaultKeyCode(), false);
        EXPECT_TRUE(controls->GetUp(hold) && !controls->IsControlTypeEnabled(hold));
        EXPECT_EQ(controls->IsControlTypeEnabled(toggle), !wasOn);
    }
}

TEST_F(GameControlsTest, OnlyAKeyTestRegistersAControl) {
    SetKey(hold->DefaultKeyCode(), true);
    // The key is already down, yet an unregistered control counts as disabled and the query logs a
    // message. Get then registers it, so the same query succeeds without a second message.
    EXPECT_FALSE(controls->IsControlTypeEnabled(hold));
    EXPECT_TRUE(controls->Get(hold));
    EXPECT_TRUE(controls->IsControlTypeEnabled(hold));
    EXPECT_EQ(Logged("you need to call Init() on the control type first"), 1);

    // Both calls return false for null, but just one of them logs.
    EXPECT_FALSE(controls->Get(nullptr) || controls->Get(nullptr, true));
    EXPECT_EQ(Logged("The input control type is invalid!"), 1);
}

} // namespace
} // namespace Warloom
