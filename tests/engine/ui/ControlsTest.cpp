/*
 * Feeds touches and keys to controls built from canvas descriptions and compares the callbacks
 * they raise, in order, with an expected text. A test starts a canvas, subscribes with Listen,
 * acts on the controls and reads the result through Heard, which also empties the record. Where
 * callbacks do not tell enough, the tests look at rectangles, scroll positions or the scene
 * itself.
 */
#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

#include <filesystem>
#include <fstream>

using namespace Engine;

namespace {

class ControlsTest : public Testing::UiTest {
protected:
    template <class... Value> void Listen(CallbackList<Value...>& list) {
        // The fold puts one semicolon after all the values of a call, so a callback without
        // values, such as Clicked, leaves a lone semicolon.
        list.Subscribe(&listener, [this](const Value&... value) { heard += (ToText(value) + ... + ";"); });
    }
    std::string Heard() { return std::exchange(heard, {}); }

    void Type(std::string_view text) {
        InputFeed::Type(text);
        Step();
    }
    void Press(KeyCode key) {
        InputFeed::SetKey(key, true);
        InputFeed::SetKey(key, false);
        Step(2);
    }

private:
    Tracked listener;
    std::string heard;
};

TEST_F(ControlsTest, AButtonIsLockedByItselfOrByAGroupAroundIt) {
    StartCanvas(
        "Group: {rect: {}, components: {CanvasGroup: {}}, children: {Go: {base: ui/kit/PrimaryButton}}}");
    auto& button = Find<Button>("Ui/Group/Go");
    Listen(button.Clicked);
    // Each lock is tried while the other is open, so neither can hide a failure of the other.
    button.SetInteractable(false);
    Tap("Group/Go");
    button.SetInteractable(true);
    Find<CanvasGroup>("Ui/Group").SetInteractable(false);
    Tap("Group/Go");
    EXPECT_EQ(Heard(), "");
    Find<CanvasGroup>("Ui/Group").SetInteractable(true);
    Tap("Group/Go");
    EXPECT_EQ(Heard(), ";");
}

TEST_F(ControlsTest, OneTabIsChosenAndOnlyChangesNotify) {
    StartCanvas("A: {base: ui/kit/Tab, params: {isOn: true}}, B: {base: ui/kit/Tab, rect: top}");
    Listen(Find<Toggle>("Ui/A").ValueChanged);
    Listen(Find<Toggle>("Ui/B").ValueChanged);
    Tap("B");
    Tap("B");
    EXPECT_FALSE(Find("Ui/A/Active").IsActive());
    Find<Toggle>("Ui/B").SetOnWithoutNotify(false);
    // A reports before B. The second tap on B changes nothing, and the silent setter adds nothing.
    EXPECT_EQ(Heard(), "False;True;");
}

TEST_F(ControlsTest, ASliderFollowsTheFingerInWholeStepsAndClamps) {
    StartCanvas(
        "S: {base: ui/kit/Slider, params: {value: 0}, components: {Slider: {max: 4, wholeNumbers: true}}}");
    auto& slider = Find<Slider>("Ui/S");
    Listen(slider.ValueChanged);
    EXPECT_LT(RectOf("S/Track/Fill").Width(), 0.01F);
    Down(CenterOf("S"));
    EXPECT_FLOAT_EQ(RectOf("S/Track/Fill").Width(), RectOf("S/Track").Width() / 2);
    MoveBy({15, 0});
    MoveBy({240, 300});
    Up();
    slider.SetValue(99);
    slider.SetMaxValue(3);
    slider.SetValueWithoutNotify(1);
    slider.SetValue(std::numeric_limits<float>::quiet_NaN());
    // The press at the centre gives 2, and 15 more is too little for the next step. The long move
    // clamps to 4, so SetValue(99) changes nothing; lowering the maximum pulls 4 down to 3, and
    // NaN lands on 0.
    EXPECT_EQ(Heard(), "2;4;3;0;");
}

TEST_F(ControlsTest, ADropdownOpensWhereThereIsRoomAndClosesWithItsWindow) {
    StartCanvas("D: {base: ui/kit/Dropdown, rect: bottom, params: {options: [a, b, c]}}");
    auto& dropdown = Find<Dropdown>("Ui/D");
    Listen(dropdown.ValueChanged);
    for (int time = 0; time < 2; ++time) {
        Tap("D");
        EXPECT_NEAR(RectOf("DropdownOverlay/List").ScreenBounds().y, 60, 0.01F);
        Tap("DropdownOverlay/List/View/Content/Option1");
        EXPECT_FALSE(dropdown.IsOpen());
    }
    dropdown.SetValue(7);
    dropdown.SetOptions({"x"});
    // Option1 is picked twice but reported once. SetValue(7) clamps to the last index, 2; the
    // shorter list then moves the choice to x without a report.
    EXPECT_EQ(Heard(), "1;2;");
    EXPECT_EQ(Find<Text>("Ui/D/Face/Label").GetText(), "x");

    Tap("D");
    // The open list sits in DropdownOverlay, outside the dropdown's own object, so hiding the
    // dropdown has to close it too or it would go on catching touches.
    dropdown.Object().SetActive(false);
    EXPECT_EQ(Ui::HitTest({10, 500}), nullptr);
}

TEST_F(ControlsTest, ATextInputEditsWholeCharactersAndEndsOnce) {
    StartCanvas("Name: {base: ui/kit/TextInput, components: {TextInput: {maxLength: 4}}}");
    auto& input = Find<TextInput>("Ui/Name");
    Listen(input.EditEnded);
    Tap("Name");
    EXPECT_TRUE(Input::IsTyping());
    Type("Ёж\nики");
    Press(KeyCode::LeftArrow);
    Press(KeyCode::Backspace);
    Type("i");
    Down({5, 5});
    Up();
    Type("late");
    // The line break is dropped and the limit of 4 counts characters, not bytes, so the last
    // letter typed does not fit. The caret then goes one left, the third letter is erased and i
    // takes its place. The touch outside ends the edit, so "late" is lost.
    EXPECT_EQ(Heard(), "Ёжiк;");
    EXPECT_FALSE(Input::IsTyping());

    Tap("Name");
    Press(KeyCode::Backspace);
    // Escape undoes the backspace but still reports an end, with the text from before this edit.
    Press(KeyCode::Escape);
    EXPECT_EQ(Heard(), "Ёжiк;");
}

TEST_F(ControlsTest, AListCoastsWithoutClickingAndSpringsBackFromItsEnd) {
    StartCanvas(R"(List: {base: ui/kit/ScrollList, children: {
                          View/Content: {children: {Row: {base: ui/kit/PlainButton, count: 20}}}}})");
    auto& view = Find<ScrollView>("Ui/List/View");
    Listen(Find<Button>("Ui/List/View/Content/Row (1)").Clicked);
    Down(CenterOf("List/View/Content/Row (1)"));
    for (int frame = 0; frame < 4; ++frame) {
        MoveBy({0, 15});
    }
    Up();
    const float released = view.NormalizedPosition().y;
    Wait(1);
    EXPECT_LT(view.NormalizedPosition().y, released - 0.05F);
    EXPECT_EQ(Heard(), "");

    view.ScrollToStart();
    Down(CenterOf("List"));
    MoveBy({0, -20});
    // Together the two moves pull 120 past the start.
    MoveBy({0, -100});
    EXPECT_LT(view.GetContent()->AnchoredPosition().y, -50);
    EXPECT_GT(view.GetContent()->AnchoredPosition().y, -150);
    Up();
    Wait(2);
    EXPECT_NEAR(view.GetContent()->AnchoredPosition().y, 0, 1);
}

TEST_F(ControlsTest, ATapOnAListGlidingFastOnlyStopsItAndOnOneAllButStillPresses) {
    StartCanvas(R"(List: {base: ui/kit/ScrollList, children: {
                          View/Content: {children: {Row: {base: ui/kit/PlainButton, count: 20}}}}})");
    auto& view = Find<ScrollView>("Ui/List/View");
    for (SceneObject* row : Find("Ui/List/View/Content").Children()) {
        Listen(row->GetComponent<Button>()->Clicked);
    }
    const auto fling = [&] {
        Down(CenterOf("List"));
        for (int frame = 0; frame < 4; ++frame) {
            MoveBy({0, 30});
        }
        Up();
    };
    fling();
    Wait(0.2);
    // Without motion here the next tap would be an ordinary press and prove nothing.
    ASSERT_TRUE(view.IsMoving());

    Tap("List");
    EXPECT_FALSE(view.IsMoving());
    const float stopped = view.NormalizedPosition().y;
    Wait(0.5);
    EXPECT_EQ(view.NormalizedPosition().y, stopped);
    EXPECT_EQ(Heard(), "");
    Tap("List");
    EXPECT_EQ(Heard(), ";");

    // Once it barely moves, a tap stops it and presses the row, which a finger sees standing all but still.
    fling();
    Wait(1.5);
    ASSERT_TRUE(view.IsMoving());
    Tap("List");
    EXPECT_FALSE(view.IsMoving());
    EXPECT_EQ(Heard(), ";");
}

TEST_F(ControlsTest, PagesSnapAndAFlickTurnsOne) {
    StartCanvas(
        R"(View: {rect: {size: 600}, image: {}, children: {Pages: {rect: {anchor: left, size: [1800, 600]}}},
                          components: {ScrollView: {content: "@./Pages", horizontal: true, vertical: false, pageSize: 600}}})");
    Listen(Find<ScrollView>("Ui/View").PageReached);
    // Each drag covers 120, a fifth of a page. Resting half a second before lifting falls back to
    // page 0; the quick releases turn to 1 and 2, and the last stays on 2, as 1800 holds three
    // pages. PageReached fires even when the page is the same as before.
    for (const double pause : {0.5, 0.0, 0.0, 0.0}) {
        Down(CenterOf("View"));
        for (int frame = 0; frame < 4; ++frame) {
            MoveBy({-30, 0});
        }
        Wait(pause);
        Up();
        Wait(1);
    }
    EXPECT_EQ(Heard(), "0;1;2;2;");
    EXPECT_NEAR(RectOf("View/Pages").AnchoredPosition().x, -1200, 0.01F);
}

TEST_F(ControlsTest, ThePlayerIsToldOfADamagedStoreAcrossSceneChanges) {
    const std::filesystem::path data = GetApp().Options().dataFolder;
    options.dataFolder = (data / "damaged").string();
    std::filesystem::create_directories(options.dataFolder);
    // The temporary stream closes at the end of this statement, so the file is written out before
    // Restart runs.
    std::ofstream(data / "damaged" / "preferences.sqlite") << std::string(4096, 'x');
    Restart();
    StartCanvas("");
    // The notice must outlive this second scene change and stay above the full-screen cover to
    // receive the press below.
    StartCanvas("Cover: {rect: fill, image: {}, canvas: {sortingOrder: 2000}}");
    EXPECT_NE(Find<Text>("Notice/Window/Body/Message").GetText(), "");

    Down(Find<RectTransform>("Notice/Window/Body/DismissNotice").ScreenBounds().Center());
    Up();
    Step();
    EXPECT_EQ(Scene::Current().Find("Notice"), nullptr);
}

} // namespace
