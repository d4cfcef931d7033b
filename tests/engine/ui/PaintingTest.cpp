/*
 * Checks what the interface draws, by capturing a frame and reading single pixels from it. Scenes
 * are mostly laid over a black background, so the colour channels that light up come from the
 * element being tested. Sample points are counted from the middle of the screen through At, in
 * pixels, while the YAML sizes are in units of half a pixel.
 */
#include "UiTest.h"
#include "engine/render/Drawing.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace {

class PaintingTest : public Testing::UiTest {
protected:
    // The background is the first child, so whatever follows in the same canvas is drawn over it.
    void StartOnBlack(const std::string& children) {
        StartCanvas("Back: {rect: fill, image: {color: black}}, " + children);
    }

    /// In pixels from the middle of the screen.
    static Color At(const Texture& frame, int x, int y) { return frame.Pixel(270 + x, 480 + y); }
};

TEST_F(PaintingTest, AFillShowsItsPartOfTheImage) {
    // Which of eight points are lit, going clockwise from just right of the top.
    const std::pair<const char*, const char*> cases[] = {
        {"clockwise, fillAmount: 0.125", "#......."},   {"clockwise, fillAmount: 0.75", "######.."},
        {"anticlockwise, fillAmount: 0.5", "....####"}, {"clockwise, fillAmount: 0", "........"},
        {"fromLeft, fillAmount: 0.25", ".....##."},     {"fromTop, fillAmount: 0.5", "##....##"},
    };
    for (const auto& [fill, expected] : cases) {
        StartOnBlack(Format("Dial: {{rect: {{size: 200}}, image: {{fill: {0}}}}}", fill));
        const auto frame = Drawing::Capture();
        std::string lit;
        // Sine gives x and cosine y, so the points run clockwise from the top. Starting at 22.5
        // degrees keeps them clear of the eighth marks: a fill of 0.125 ends at 45 degrees and
        // lights just the first point. The radius of 40 pixels stays inside the square's half
        // width of 50.
        for (float angle = Pi / 8; angle < 2 * Pi; angle += Pi / 4) {
            lit += At(*frame, ToInt(40 * std::sin(angle)), ToInt(40 * std::cos(angle))).r > 0.5F ? '#' : '.';
        }
        EXPECT_EQ(lit, expected) << fill;
    }
}

TEST_F(PaintingTest, GroupsFadeClipsCutAndSortingOrdersEscapeTheTree) {
    StartOnBlack(R"(Group: {rect: {size: 200}, components: {CanvasGroup: {alpha: 0.5}, Clip: {}}, children: {
                        Top: {rect: {pos: [-300, 0]}, image: {color: blue}, canvas: {sortingOrder: 1}},
                        Wide: {rect: {size: 1000}, image: {color: red}}}},
                    Later: {rect: {pos: [-300, 0]}, image: {color: "#00FF00"}})");
    const auto frame = Drawing::Capture();
    // The group is 50 pixels wide to each side, so 48 shows the red at half strength and 52 is
    // already cut off.
    EXPECT_NEAR(At(*frame, 48, 0).r, 0.5F, 0.01F);
    EXPECT_EQ(At(*frame, 52, 0).r, 0);
    // Its own sorting order lifts Top out of the clip and over the green Later, but the group's
    // alpha still applies to it.
    EXPECT_NEAR(At(*frame, -150, 0).b, 0.5F, 0.01F);
}

TEST_F(PaintingTest, ASpriteCutFromATextureShowsThatPart) {
    StartOnBlack("Cell: {image: {}}");
    Texture picture(64, 64);
    std::ranges::fill(picture.EditPixels().subspan(picture.Pixels().size() / 2), 255);
    // The second cut counts from the corner of the first, so it shows rows 16 to 48 of the
    // texture. The bright half begins at row 32, which puts the edge in the middle of the image.
    Find<Image>("Ui/Cell").SetSprite(Sprite(&picture).Cut({0, 16, 64, 48}).Cut({0, 0, 32, 32}));
    const auto frame = Drawing::Capture();
    EXPECT_GT(At(*frame, 0, 4).r, 0.9F);
    EXPECT_LT(At(*frame, 0, -4).r, 0.1F);
}

TEST_F(PaintingTest, CamerasDrawTheCanvasesInTheirViewAndAnImageShowsACamerasTexture) {
    StartScene(R"(
        children:
          Eye: {components: {Camera: {background: black}}}
          Bar: {position: [0, 0, 10], scale: 0.01, canvas: world, image: {color: red, outline: 50, outlineColor: white}}
          MapEye: {position: [500, 0, 0], components: {Camera: {background: black, targetSize: 64, order: -1}}}
          Overlay:
            canvas: {space: camera, camera: "@MapEye"}
            children: {North: {rect: [0, 0.5, 1, 1], image: {color: blue}}}
          Ui:
            canvas: {space: camera, camera: "@Eye"}
            children: {Map: {rect: {pos: [0, 600], size: 200}, image: {camera: "@MapEye"}}})");
    Step();
    const auto frame = Drawing::Capture();
    EXPECT_EQ(At(*frame, 0, 0), Color::Red);
    EXPECT_EQ(At(*frame, 60, 0), Color::White);
    // Map spans 250 to 350 pixels above the middle. Its upper half shows North in blue, and 275
    // falls in the lower half, where the map camera's background is seen.
    EXPECT_EQ(At(*frame, 0, 325), Color::Blue);
    EXPECT_EQ(At(*frame, 0, 275), Color::Black);
    EXPECT_EQ(Ui::HitTest({270, 480}), nullptr) << "a health bar must not keep the pointer from its unit";
}

TEST_F(PaintingTest, TextIsAlignedAndTakesItsTagsColours) {
    StartOnBlack("T: {rect: {size: 400}, text: {text: '<color=red>H</color>H', size: 100, align: topRight}}");
    const auto frame = Drawing::Capture();
    std::vector<Vector2> red;
    std::vector<Vector2> white;
    for (int y = -120; y < 120; ++y) {
        for (int x = -120; x < 120; ++x) {
            // Nearly full red leaves out the blended edges of the letters; green then tells white
            // from red. Rows are scanned upwards and from left to right, so back() is the right
            // end of a letter's top row and front() the left end of its bottom row.
            if (const Color color = At(*frame, x, y); color.r > 0.99F) {
                (color.g > 0.5F ? white : red).emplace_back(x, y);
            }
        }
    }
    ASSERT_FALSE(red.empty() || white.empty());
    EXPECT_LT(red.back().x, white.front().x);
    EXPECT_NEAR(white.back().x, 94, 5);
    EXPECT_NEAR(white.back().y, 87, 5);
}

} // namespace
