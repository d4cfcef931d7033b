/*
 * Checks where the interface puts its rectangles, by loading small scenes from YAML text, running
 * frames and comparing the results. StartCanvas already runs a frame, while cases that call
 * StartScene step for themselves. After a new screen size or a change among the children, a frame
 * has to pass before the new places are read. ExpectAt doubles pixels to get units, which holds
 * because the screens used with it fit their canvases at two units a pixel.
 */
#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/OrientedRect.h"
#include "engine/ui/layout/SafeArea.h"

using namespace Engine;

namespace {

using LayoutTest = Testing::UiTest;

// Each entry breaks the limit in one field, and loading must throw a ContentError that contains
// the given fragment. The limit itself is still accepted: 4001 is refused, while -4000 and 4000
// load at the end.
TEST_F(LayoutTest, ContentPlacesSizesAndSpacesNothingBeyondWhatAScreenCanHold) {
    const std::pair<std::string, std::string_view> cases[] = {
        {"rect: {pos: [0, 4001]}", "RectTransform: pos is 4001, more than a screen can hold"},
        {"rect: {size: [10, -1e9]}", "RectTransform: size is -1E+09"},
        {"rect: {anchor: fill, margin: [0, 0, 5000, 0]}", "RectTransform: margin is 5000"},
        {"sideways: {size: [10, 4500]}", "SidewaysRect: size is 4500"},
        {"column: {padding: 99999999999999999999}", "ColumnLayout: padding is 1E+20"},
        {"row: {spacing: -4500}", "RowLayout: spacing is -4500"},
        {"grid: {cell: [100, 8000]}", "GridLayout: cell is 8000"},
        {"layout: {size: [5000, 10]}", "LayoutElement: size is 5000"},
        {"text: {size: 9000}", "Text: size is 9000"},
    };
    for (const auto& [fields, told] : cases) {
        try {
            StartCanvas("Box: {" + fields + "}");
            ADD_FAILURE() << "Accepted: " << fields;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string_view(error.what()).find(told), std::string::npos) << error.what();
        }
    }
    StartCanvas("Box: {rect: {pos: [-4000, 4000], size: 4000}, text: {size: 4000}, column: {padding: 4000}}");
}

TEST_F(LayoutTest, AnchorsFollowTheScreenAndTheSafeArea) {
    StartCanvas(R"(Bar: {rect: {anchor: fillTop, size: 120, margin: [10, 0, 30, 0]},
                         children: {End: {rect: {anchor: right, pos: [-5, 0], size: 50}}}},
                   Safe: {rect: fill, components: {SafeArea: {horizontal: false}}})");
    // The canvas is 1080 x 1920 units. Bar takes the width less its margins, 1080 - 10 - 30 =
    // 1040, and hangs from the top at 1920 - 120 = 1800.
    ExpectAt("Bar", {10, 1800, 1040, 120});
    ExpectAt("Bar/End", {995, 1835, 50, 50});

    GetApp().SetScreenSize({720, 960});
    SafeArea::SetScreenInsets({{8, 10}, {8, 40}});
    Step();
    // The canvas is now 1440 units wide at the same scale, so End follows Bar's right edge: 1440 -
    // 30 - 5 - 50 = 1355.
    ExpectAt("Bar/End", {1355, 1835, 50, 50});
    // Insets are in pixels: 10 below and 40 above become 20 and 80 units, leaving 1820 of 1920.
    // The 8 at each side is ignored because horizontal is false.
    ExpectAt("Safe", {0, 20, 1440, 1820});
}

// World canvases are left out of the fitting, but one turned to the screen later is fitted from then on, also
// once another canvas is gone.
TEST_F(LayoutTest, ACanvasTurnedFromTheWorldToTheScreenFollowsTheScreen) {
    StartScene(R"(children: {Bar: {rect: {size: 3}, canvas: world}, Gone: {rect: fill, canvas: {}},
                             Ui: {rect: fill, canvas: {}}})");
    Step();
    EXPECT_EQ(Find<RectTransform>("Bar").Size(), Vector2(3, 3));
    Find<Canvas>("Bar").SetSpace(CanvasSpace::screen);
    // Removes the canvas declared between the other two before the screen changes, so the fitting
    // has to reach both with one gone from among them.
    DestroyNow(&Find("Gone"));
    GetApp().SetScreenSize({720, 960});
    Step();
    for (const char* path : {"Bar", "Ui"}) {
        EXPECT_EQ(Find<RectTransform>(path).Size(), Vector2(1440, 1920)) << path;
    }
}

TEST_F(LayoutTest, AnUprightScreenHasItsOwnReferenceAndRectanglesAndAWideOneGivesThemBack) {
    StartScene(
        R"(children: {Ui: {rect: fill, canvas: {referenceSize: [1920, 1080], uprightReferenceSize: [1080, 1920]},
        children: {Box: {rect: {anchor: topLeft, pivot: [0, 1], pos: [40, -140], size: [560, 800]},
                         components: {UprightRect: {anchor: top, pivot: [0.5, 1], pos: [0, -150], size: [1000, 600]}}},
                   Row: {rect: {size: [1200, 120]}, components: {UprightRect: {size: [1000, 120]}}}}}})");
    Step();
    const auto expect = [this](Vector2 canvas, Vector2 boxPos, Vector2 boxSize, float rowWidth) {
        EXPECT_EQ(Find<RectTransform>("Ui").Size(), canvas);
        EXPECT_EQ(RectOf("Box").AnchoredPosition(), boxPos);
        EXPECT_EQ(RectOf("Box").Size(), boxSize);
        EXPECT_EQ(RectOf("Row").Size(), Vector2(rowWidth, 120));
        EXPECT_EQ(RectOf("Row").AnchoredPosition(), Vector2(0, 0)); // Left to whatever places it.
    };
    expect({1080, 1920}, {0, -150}, {1000, 600}, 1000);
    GetApp().SetScreenSize({960, 540});
    Step();
    expect({1920, 1080}, {40, -140}, {560, 800}, 1200);
    // The upright form names an anchor too, so the wide screen must bring back the anchors along
    // with position and size.
    EXPECT_EQ(RectOf("Box").GetAnchors().min, Vector2(0, 1));
    GetApp().SetScreenSize({540, 960});
    Step();
    expect({1080, 1920}, {0, -150}, {1000, 600}, 1000);
}

// The converse, for a screen laid out upright: on a wide one its bar of buttons along the bottom becomes a
// column down the side, at the size that the screen's shorter way gives it, and comes back when it turns
// again.
TEST_F(LayoutTest, AWideScreenHasItsOwnReferenceAndTurnsARowIntoAColumnThatComesBack) {
    StartScene(R"(children: {Ui: {rect: fill, canvas: {sidewaysReferenceSize: [1920, 1080]}, children: {
        Bar: {rect: {anchor: fillBottom, size: 200}, row: {spacing: 20, expand: true, stretch: true},
              sideways: {anchor: fillRight, pivot: [1, 0.5], size: 240, margin: [0, 100, 0, 40], turn: true},
              children: {A: {rect: {}}, B: {rect: {}}}},
        Title: {rect: {anchor: top, pos: [0, -100], size: [600, 100]}, sideways: {pos: [-300, -100]}}}}})");
    Step();
    const auto expectUpright = [this] {
        EXPECT_EQ(Find<RectTransform>("Ui").Size(), Vector2(1080, 1920));
        ExpectAt("Bar/A", {0, 0, 530, 200});
        ExpectAt("Bar/B", {550, 0, 530, 200});
        EXPECT_EQ(RectOf("Title").AnchoredPosition(), Vector2(0, -100));
    };
    expectUpright();

    GetApp().SetScreenSize({1170, 540}); // 19.5:9, half a phone's width and height.
    Step(2);
    // The height decides the scale: 540 pixels for 1080 units make two units a pixel, so 1170
    // pixels become 2340 units, more than the reference width of 1920.
    EXPECT_EQ(Find<RectTransform>("Ui").Size(), Vector2(2340, 1080));
    ExpectAt("Bar", {2100, 40, 240, 940});
    // As a column the first child is on top. Each gets (940 - 20) / 2 = 460, so B starts at 40 and
    // A at 40 + 460 + 20 = 520.
    ExpectAt("Bar/A", {2100, 520, 240, 460});
    ExpectAt("Bar/B", {2100, 40, 240, 460});
    EXPECT_EQ(RectOf("Title").AnchoredPosition(), Vector2(-300, -100));
    EXPECT_EQ(RectOf("Title").Size(), Vector2(600, 100));

    GetApp().SetScreenSize({540, 960});
    Step(2);
    expectUpright();
}

TEST_F(LayoutTest, TheObjectAndItsRectangleMoveEachOther) {
    StartCanvas(
        "Box: {rect: {anchor: bottomLeft, pos: [100, 100]}}, Side: {rect: {anchor: right, size: 400}}");
    SceneObject& box = Find("Ui/Box");
    // The object's position is in screen pixels and the anchored one in units, so 100, 200 reads
    // back as 200, 400 with no frame in between.
    box.SetPosition({100, 200, 0});
    EXPECT_EQ(RectOf("Box").AnchoredPosition(), Vector2(200, 400));

    Instantiate(box, box.Parent()).SetName("Copy");
    ExpectAt("Copy", {200, 400, 100, 100});
    // A new parent must not shift the box on the screen, although its anchors now refer to another
    // rectangle.
    box.SetParent(&Find("Ui/Side"));
    ExpectAt("Side/Box", {200, 400, 100, 100});

    Tweens::AnchoredMoveAxis(RectOf("Copy"), 1, 0, 0.2F);
    Wait(0.3);
    ExpectAt("Copy", {200, 0, 100, 100});
}

TEST_F(LayoutTest, ACameraCanvasFillsItsViewAndConvertsPointsOutsideItsBounds) {
    StartScene(R"(
        children:
          Eye: {position: [3, 20, 0], rotation: [50, 30, 0], components: {Camera: {}}}
          Ui: {canvas: {space: camera, camera: "@Eye"}, children: {Box: {rect: bottomLeft, image: {}}}})");
    Step();
    // The point is 50 pixels below the screen and must still convert: at two units a pixel from
    // the box's lower left corner it is 600, -100. The tolerance leaves room for rounding on the
    // way through the tilted camera.
    const std::optional<Vector2> local = RectOf("Box").ScreenToLocal({300, -50});
    ASSERT_TRUE(local);
    EXPECT_LT(Distance(*local, {600, -100}), 0.1F);
    EXPECT_EQ(Ui::HitTest({49, 49}), &Find("Ui/Box"));
    EXPECT_EQ(Ui::HitTest({51, 49}), nullptr);
}

TEST_F(LayoutTest, ARowSharesItsRoomAndSkipsWhatIsOffOrIgnored) {
    StartCanvas(
        R"(Row: {rect: {anchor: bottomLeft, size: [1000, 200]}, row: {spacing: 10, padding: 20, align: bottom},
                         children: {A: {rect: {}}, Off: {rect: {}, active: false},
                                    Free: {rect: bottomLeft, layout: {ignore: true}},
                                    B: {rect: fill, layout: {grow: 1, size: [-1, 50]}}, C: {rect: {}, layout: {grow: 3}}}})");
    // Padding leaves 960 units. Off and Free take neither room nor a gap, so two gaps leave 940. A
    // keeps its 100, and B and C share the other 840 as 1 to 3, which is 210 and 630; C's own
    // width of 100 is not added to its share.
    ExpectAt("Row/A", {20, 20, 100, 100});
    ExpectAt("Row/B", {130, 20, 210, 50});
    ExpectAt("Row/C", {350, 20, 630, 100});
    ExpectAt("Row/Free", {0, 0, 100, 100});

    Find("Ui/Row/A").SetActive(false);
    Tweens::PreferredSize(Find<LayoutElement>("Ui/Row/B"), {150, 50}, 0.1F);
    Wait(0.2);
    // With A gone one gap remains and 950 units are free. B takes its preferred 150 first, then a
    // quarter of the other 800: 150 + 200 = 350.
    ExpectAt("Row/B", {20, 20, 350, 50});
}

TEST_F(LayoutTest, AGridWrapsAndItsFitterFollowsItsChildren) {
    StartCanvas(
        R"(Grid: {rect: {anchor: topLeft, size: 320}, grid: {cell: [100, 50], spacing: 10, align: topLeft},
                          fit: height, children: {Cell: {rect: {}, count: 4}}})");
    // Three cells and two gaps fill the width of 320 exactly, so the fourth wraps. Two lines need
    // 50 + 10 + 50 = 110, measured down from the top edge at 1920.
    ExpectAt("Grid", {0, 1810, 320, 110});
    ExpectAt("Grid/Cell (2)", {220, 1870, 100, 50});
    ExpectAt("Grid/Cell (3)", {0, 1810, 100, 50});

    DestroyNow(&Find("Ui/Grid/Cell"));
    Step();
    ExpectAt("Grid", {0, 1870, 320, 50});
}

TEST_F(LayoutTest, ALongerTextPushesNestedLayoutsApartWithinTheFrame) {
    StartCanvas(R"(Outer: {rect: {anchor: top, size: 300}, column: {stretch: true}, fit: height, children: {
                       Inner: {rect: {}, column: {stretch: true}, fit: height, children: {Note: {text: Short, fit: height}}},
                       Below: {rect: {}}}})");
    // Taken while the note has one line, so the expectations below do not depend on the font's
    // line height.
    const float line = RectOf("Outer/Inner").Height();
    Find<Text>("Ui/Outer/Inner/Note").SetText("Reinforcements approaching immediately");
    Step();
    // The new text wraps to three lines, and that growth has to pass from Note through Inner to
    // Outer within a single Step.
    ExpectAt("Outer/Below", {390, 1820 - 3 * line, 300, 100});
    EXPECT_NEAR(RectOf("Outer").Height(), 3 * line + 100, 0.01F);
}

TEST_F(LayoutTest, AMovedChildStaysUntilTheLayoutHasAReasonToRun) {
    StartCanvas("Row: {rect: {}, row: {}, children: {A: {rect: {}}, B: {rect: {}}}}");
    Find("Ui/Row/A").SetLocalPosition({0, 300, 0});
    Step(2);
    EXPECT_EQ(Find("Ui/Row/A").LocalPosition().y, 300);
    RectOf("Row/B").SetWidth(20);
    Step();
    // Widths of 100 and 20 are centred as 120 units from -60 to 60, so A's middle lands at -60 +
    // 50 = -10 and its y returns to 0.
    EXPECT_EQ(Find("Ui/Row/A").LocalPosition(), Vector3(-10, 0, 0));
}

TEST_F(LayoutTest, AStaticWindowIsNotLaidOutOrShapedAgain) {
    StartScene("children: {Ui: {base: ui/gallery/Gallery}}");
    Step();
    (void)Drawing::Capture();
    const Ui::Work before = Ui::WorkDone();
    ASSERT_GT(before.layouts, 0U);
    auto& amount = Find<Text>("Ui/Safe/Pages/Panel/Controls/Discount/Now/Amount");
    for (int frame = 0; frame < 3; ++frame) {
        // Setting the text that is already shown must cost nothing. This relies on the gallery
        // starting with 1,200 in that field, or the first pass would shape it anew.
        amount.SetText("1,200");
        Step();
        (void)Drawing::Capture();
    }
    EXPECT_EQ(Ui::WorkDone().layouts, before.layouts);
    EXPECT_EQ(Ui::WorkDone().textsShaped, before.textsShaped);

    amount.SetText("900");
    Step();
    EXPECT_EQ(Ui::WorkDone().layouts, before.layouts + 1);
    EXPECT_EQ(Ui::WorkDone().textsShaped, before.textsShaped + 1);
}

} // namespace
