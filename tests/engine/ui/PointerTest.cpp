/*
 * Checks how touches and mouse buttons become presses, clicks, hovers, drags and selection. The
 * small components below write what they receive into one shared list as "Name.event", and Heard()
 * returns that list and empties it, so an expectation covers just the events since the last call.
 * Input is fed first and takes effect in the frames stepped afterwards, which makes the number of
 * steps part of what is tested.
 */
#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace Engine;

namespace {

AppStatic<std::vector<std::string>> heard;

void Hear(const Component& listener, std::string_view what) {
    heard->push_back(Format("{0}.{1}", listener.Object().Name(), what));
}

struct Presses final : IPressHandler {
    void OnPointerDown(PointerEvent& /*event*/) override { Hear(*this, "down"); }
    void OnPointerUp(PointerEvent& /*event*/) override { Hear(*this, "up"); }
    void OnPointerClick(PointerEvent& event) override { Hear(*this, ToText(event.button)); }
};

struct Hovers final : IPointerHoverHandler {
    void OnPointerEnter(PointerEvent& /*event*/) override { Hear(*this, "enter"); }
    void OnPointerExit(PointerEvent& /*event*/) override { Hear(*this, "exit"); }
};

/// Hands a drag that begins on it to the tray two levels up, which hands it back when it rises.
struct Piece final : IDragHandler {
    // The grandparent is the tray: Piece lies in Strip, and Strip in Tray. Later drag events go to
    // the new target, so its ScrollView moves as well.
    void OnBeginDrag(PointerEvent& event) override { event.dragTarget = Object().Parent()->Parent(); }
    void OnDrag(PointerEvent& /*event*/) override { Hear(*this, "drag"); }
    void OnEndDrag(PointerEvent& /*event*/) override { Hear(*this, "end"); }
};

struct Tray final : IDragHandler {
    void OnDrag(PointerEvent& event) override {
        // Measured from where the press began, not from the last move, so the drag goes back to
        // the piece once the finger is more than 50 pixels above that point.
        if (event.position.y > event.pressPosition.y + 50) {
            event.dragTarget = Object().Find("Strip/Piece");
            GetComponent<ScrollView>()->StopMovement();
        }
    }
};

struct SelectionWatcher final : Component {
    // Keeps what was selected when the frame hooks ran, which a test could not tell by asking
    // after the frame is over.
    void OnFrame() override { seen = Ui::Selected(); }

    SceneObject* seen = nullptr;
};

class PointerTest : public Testing::UiTest {
protected:
    void Register(ClassRegistry& classes) override {
        classes.Add<Presses, Hovers, Piece, Tray, SelectionWatcher>();
    }

    static std::string Heard() { return Join(std::exchange(*heard, {}), " "); }
};

TEST_F(PointerTest, APressBubblesToTheFirstObjectWithAnEnabledHandlerAndReachesAllOnIt) {
    StartCanvas(R"(Outer: {rect: {}, components: {Presses: {}}, children: {
                     Mid: {rect: {}, components: {Presses: {}, Presses#2: {}}, children: {
                       Icon: {image: {}, components: {Presses: {enabled: false}}}}}}})");
    Tap("Outer/Mid/Icon");
    // Icon is hit but its handler is disabled, so the press goes up to Mid. Both handlers there
    // hear an event before the next one is sent, and Outer hears nothing.
    EXPECT_EQ(Heard(), "Mid.down Mid.down Mid.up Mid.up Mid.left Mid.left");
}

TEST_F(PointerTest, AClickCarriesItsButtonAndNeedsItsReleaseOnTheSameObject) {
    StartCanvas("Box: {image: {}, components: {Presses: {}}}");
    InputFeed::MoveMouse(CenterOf("Box"));
    InputFeed::SetButton(1, true);
    InputFeed::SetButton(1, false);
    Step(2);
    EXPECT_EQ(Heard(), "Box.down Box.up Box.right");

    Down(CenterOf("Box"));
    // Box reaches 25 pixels from its middle, so the release happens outside. Box still hears the
    // up that ends its press, but no click.
    MoveBy({100, 0});
    Up();
    EXPECT_EQ(Heard(), "Box.down Box.up");

    Down(CenterOf("Box"));
    InputFeed::ReleaseAll();
    Step(2);
    EXPECT_EQ(Heard(), "Box.down Box.up") << "a touch that the system takes away is no tap";
}

TEST_F(PointerTest, HoveringReachesAncestorsAndEndsWhenTheFingerLifts) {
    StartCanvas(R"(Panel: {rect: {size: 600}, image: {}, components: {Hovers: {}},
                           children: {Icon: {image: {}, components: {Hovers: {}}}}})");
    Down(CenterOf("Panel"));
    MoveBy({100, 0});
    Up();
    // The move leaves Icon but stays within Panel, which reaches 150 pixels from its middle.
    // Lifting the finger ends Panel's hover one frame later, so its exit is missing here and comes
    // after the next Step.
    EXPECT_EQ(Heard(), "Icon.enter Panel.enter Icon.exit");
    Step();
    EXPECT_EQ(Heard(), "Panel.exit");
}

TEST_F(PointerTest, ItIsOverTheInterfaceInTheFrameOfATapThatClosesTheWindow) {
    StartCanvas("Close: {image: {}, onClick: [{call: SceneObject.SetActive, with: false}]}");
    Tap("Close");
    EXPECT_FALSE(Find("Ui/Close").IsActive());
    EXPECT_TRUE(Ui::IsPointerOver());
    // Shown again so that the next check depends on the lifted finger and not on the element being
    // gone.
    Find("Ui/Close").SetActive(true);
    Step();
    EXPECT_FALSE(Ui::IsPointerOver()) << "a lifted finger is over nothing";
}

TEST_F(PointerTest, TheSelectedElementIsClearedByAnyOtherPressBeforeTheFrameHooks) {
    StartCanvas(
        R"(Spawn: {base: ui/kit/PlainButton}, Panel: {rect: top, image: {}, components: {SelectionWatcher: {}}},
                   Locked: {base: ui/kit/PlainButton, rect: bottom, components: {Button: {interactable: false}}})");
    const auto& watcher = Find<SelectionWatcher>("Ui/Panel");
    // Three kinds of elsewhere: a point near the left edge, an image that is no button, and a
    // button that cannot be used.
    for (const Vector2& elsewhere : {Vector2(5, 300), CenterOf("Panel"), CenterOf("Locked")}) {
        Tap("Spawn");
        Step();
        EXPECT_EQ(watcher.seen, &Find("Ui/Spawn"));
        Down(elsewhere);
        // Down runs a single frame, so a null here means that the selection was cleared before
        // OnFrame was called in that same frame.
        EXPECT_EQ(watcher.seen, nullptr);
        Up();
    }
    Tap("Spawn");
    Find("Ui/Spawn").SetActive(false);
    // Switching the selected object off clears the selection at once, without a frame.
    EXPECT_EQ(Ui::Selected(), nullptr);
}

TEST_F(PointerTest, ADragIsHandedToATrayAndBack) {
    StartCanvas(R"(Tray: {rect: {size: [1000, 400]},
                          components: {Tray: {}, ScrollView: {content: "@./Strip", horizontal: true, vertical: false}},
                          children: {Strip: {rect: {size: [3000, 400]},
                                             children: {Piece: {image: {}, components: {Piece: {}, Presses: {}}}}}}})");
    Down(CenterOf("Tray/Strip/Piece"));
    MoveBy({-20, 0});
    MoveBy({-30, 0});
    // The first 20 pixels begin the drag and hand it over without scrolling; the next 30 move the
    // strip by 60 units.
    EXPECT_EQ(RectOf("Tray/Strip").AnchoredPosition(), Vector2(-60, 0));
    // The up comes while the finger is still down: the drag ends the press, so no click can
    // follow.
    EXPECT_EQ(Heard(), "Piece.down Piece.up");

    // Rising 60 pixels passes the tray's limit of 50, which gives the drag back. Only the move
    // after this one reaches the piece.
    MoveBy({0, 60});
    MoveBy({-30, 0});
    Up();
    Wait(1);
    EXPECT_EQ(Heard(), "Piece.drag Piece.end");
    // A second after the release the strip is where the tray stopped it, so neither the later move
    // nor any leftover speed has shifted it.
    EXPECT_EQ(RectOf("Tray/Strip").AnchoredPosition(), Vector2(-60, 0));
}

TEST_F(PointerTest, WhatIsHitFollowsSortingOrderSwitchesAndClips) {
    const std::pair<const char*, const char*> cases[] = {
        {"B: {image: {}}", "B"},
        {"B: {image: {takesHits: false}}", "A"},
        {"B: {image: {enabled: false}}", "A"},
        {"B: {image: {}, scale: 0}", "A"},
        {"B: {text: Hello}", "A"},
        {"B: {image: {}, canvas: {enabled: false}}", "A"},
        {"B: {image: {}, canvas: {takesHits: false}}", "A"},
        {"B: {image: {}, canvas: {sortingOrder: -1}}", "A"},
        {"B: {image: {}, components: {CanvasGroup: {takesHits: false}}}", "A"},
        {"B: {image: {}, canvas: {sortingOrder: 1}}, C: {image: {}}", "B"},
        {"B: {canvas: {enabled: false}, children: {C: {image: {}, canvas: {sortingOrder: 1}}}}", "A"},
        {"B: {rect: {pos: 200}, components: {Clip: {}}, children: {C: {rect: {pos: -200}, image: {}}}}", "A"},
    };
    // A and B share the middle of the screen and B comes later, so B is hit unless its entry
    // prevents it. In the clip entry C is moved back to the middle, but B's clip begins 75 pixels
    // to the right, so C cannot be hit there.
    for (const auto& [over, expected] : cases) {
        StartCanvas(std::string("A: {image: {}}, ") + over);
        EXPECT_EQ(Ui::HitTest({270, 480}), &Find(std::string("Ui/") + expected)) << over;
    }
}

TEST_F(PointerTest, AHandlerMayDestroyItsWindowOrThrow) {
    StartCanvas("Box: {image: {}, onClick: [], components: {Presses: {}}}");
    auto& button = Find<Button>("Ui/Box");
    button.Clicked.Subscribe(&button, [] { throw std::logic_error("mistake"); });
    Tap("Box");
    // The exception is counted as one fault and does not keep Presses on the same object from
    // hearing the click.
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_EQ(Heard(), "Box.down Box.up Box.left");

    button.Clicked.Clear();
    // Destroys the whole canvas, including the button whose event is still being sent.
    button.Clicked.Subscribe(&button, [this] { DestroyNow(&Find("Ui")); });
    Tap("Box");
    Step();
    EXPECT_EQ(Ui::HitTest({270, 480}), nullptr);
}

TEST_F(PointerTest, ATapInTheFirstFrameOfAFreshSceneReachesIt) {
    StartCanvas("Old: {rect: fill, image: {}}");
    // Placed by its anchors, or only by the layout of its row.
    for (const char* box :
         {"Box: {rect: {anchor: topRight, size: 200}, image: {}, components: {Presses: {}}}",
          "Row: {rect: {anchor: topRight, size: [400, 200]}, row: {align: right}, children: {"
          "Box: {rect: {}, layout: {size: 200}, image: {}, components: {Presses: {}}}}}"}) {
        // StartScene is used because StartCanvas would run a frame first. Here the tap arrives
        // before any layout, so the frame that handles it must place the box beforehand; otherwise
        // the touch would miss it.
        StartScene(Format("children: {{Ui: {{rect: fill, canvas: {{}}, children: {{{0}}}}}}}", box));
        InputFeed::TouchDown(0, {500, 920});
        InputFeed::TouchUp(0, {500, 920});
        Step(2);
        EXPECT_EQ(Heard(), "Box.down Box.up Box.left") << box;
    }
}

} // namespace
