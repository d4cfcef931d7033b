/*
 * Draws small scenes, captures the picture and compares single pixels, or the counts of draw
 * calls, vertices and shaded fragments, with values worked out by hand. The fixture writes its own
 * material and templates, so that the colours and sizes in a test follow from the test alone.
 * Start builds the scene and draws it once; after a change a test has to call Draw again, since
 * picture stays as it was captured.
 */
#include "engine/render/Drawing.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FogOfWar.h"
#include "engine/render/MeshRenderer.h"
#include "support/AppTest.h"
#include "support/Near.h"

namespace {

using namespace Engine;

/// Looks straight down on the ground from -10 to 10, at five pixels a unit.
class DrawingTest : public Testing::AppTest {
protected:
    // The files are written before the scene starts, because the scene refers to them by name. The
    // objects are put next to the camera in one list of children.
    void Start(std::string_view objects) {
        options.size = {100, 100};
        // Without lighting a surface shows exactly the colour it was given.
        Write("data/Flat.yaml", "{class: Material, lit: false}");
        Write("templates/Tile.yaml", R"(
            params: {color: white, order: 0}
            scale: 4
            components: {MeshRenderer: {shape: plane, materials: [Flat], colors: [$color], sortingOrder: $order}})");
        // An orthographic size of 10 is half the height, so 20 units fill 100 pixels. Turned by 90
        // degrees, the camera has +x to the right and +z up in the picture.
        Write("templates/Above.yaml", R"(
            position: [0, 20, 0]
            rotation: [90, 0, 0]
            components: {Camera: {orthographic: true, orthographicSize: 10, background: "#000000"}})");
        StartScene(Format("children: {{Camera: {{base: Above}}, {0}}}", objects));
        Draw();
    }

    void Draw() {
        // The step brings the changes made since the last frame into the one that is captured.
        Step();
        picture = Drawing::Capture();
    }

    // For example, x = 2 and z = 0 is pixel 60, 50. The formula holds only for a 100 by 100
    // picture, and x or z must stay below 10, as 10 gives pixel 100, one past the last.
    [[nodiscard]] Color At(float x, float z) const {
        return picture->Pixel(ToInt(50 + 5 * x), ToInt(50 + 5 * z));
    }
    [[nodiscard]] testing::AssertionResult Shows(float x, float z, Color expected) const {
        const Color shown = At(x, z);
        // Alpha is not compared, and the tolerance absorbs the rounding of colours to bytes.
        return Testing::Near({shown.r, shown.g, shown.b}, {expected.r, expected.g, expected.b}, 0.03F);
    }

    // The position and side are in the list's own units, which are pixels for the screen, and the
    // texture is stretched once over the square.
    static void AddSquare(DrawList& list, Vector2 min, float side, Color color = Color::White) {
        const auto corner = [&](Vector2 uv) { return DrawVertex{{min + uv * side, 0}, uv, color}; };
        list.AddQuad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }

    std::unique_ptr<Texture> picture;
};

TEST_F(DrawingTest, SurfacesStandWhereTheirObjectsDoAndBlendInSortingOrder) {
    Start(R"(Right: {base: Tile, position: [5, 1, 0], params: {color: "#FF0000"}},
             Under: {base: Tile, position: [7, 0, 0], params: {color: "#00FF00"}},
             Mirrored: {base: Tile, position: [0, 0, 6], scale: [-4, 4, 4]},
             Top: {base: Tile, position: [-5, 0, 0], params: {color: "#0000FF80", order: 1}},
             Bottom: {base: Tile, position: [-5, 1, 0], params: {color: "#FF000080"}})");
    // Right covers x from 3 to 7 and Under from 5 to 9. Both reach 6, where the higher one must
    // win, while 8 belongs to Under alone.
    EXPECT_TRUE(Shows(6, 0, Color::Red));
    EXPECT_TRUE(Shows(8, 0, Color::Green));
    // The negative scale turns the winding of the tile around, and it must still be seen from
    // above. The black at -6 shows that the picture is not upside down.
    EXPECT_TRUE(Shows(0, 6, Color::White));
    EXPECT_TRUE(Shows(0, -6, Color::Black));
    // Top lies lower, but its sorting order draws it last. Half red over black is 0.5 red; half
    // blue over that leaves 0.25 red and 0.5 blue.
    EXPECT_TRUE(Shows(-5, 0, {0.25F, 0, 0.5F}));

    Find<MeshRenderer>("Right").SetColor(0, "_Color", Color::Yellow);
    Find("Mirrored").SetLayer(5);
    // The mask takes out only layer 5, to which the mirrored tile has just been moved, so the
    // background shows in its place.
    Find<Camera>("Camera").SetLayerMask(~LayerMask::Of(5));
    Draw();
    EXPECT_TRUE(Shows(6, 0, Color::Yellow));
    EXPECT_TRUE(Shows(8, 0, Color::Green)) << "They share a material, but not their colour";
    EXPECT_TRUE(Shows(0, 6, Color::Black));
}

TEST_F(DrawingTest, TheSunLightsOneSideAndAShadowLiesOnTheGround) {
    Start(
        R"(Sun: {rotation: [0, 90, 0], components: {Sun: {color: white, sky: "#000000", ground: "#000000"}}},
             Ground: {base: Tile, scale: 20},
             Ball: {position: [0, 5, 0], scale: 6, components: {MeshRenderer: {shape: sphere, shadow: 0.6}}})");
    // The light travels along +x, so the ball's left side is lit. Its right side is black because
    // sky and ground give no light here. At 3.5 the ground beside the ball is darkened by the
    // shadow, and the far corner is not.
    EXPECT_GT(At(-2.5F, 0).r, 0.85F);
    EXPECT_TRUE(Shows(2, 0, Color::Black));
    EXPECT_LT(At(3.5F, 0).r, 0.7F);
    EXPECT_TRUE(Shows(-8, -8, Color::White));
}

TEST_F(DrawingTest, AGroundTextureRepeatsInWorldUnitsAndCanBeSwapped) {
    Start("Ground: {base: Tile, scale: 20}");
    Write("data/Tiled.yaml", "{class: Material, lit: false, blend: alpha, tileSize: [10, 0]}");
    Texture stripes(8, 1, PixelFormat::coverage);
    // The left half of the texture is opaque and the rest clear. Repeated every 10 units, that
    // makes x from -10 to -5 and from 0 to 5 white and lets the black background through between.
    std::ranges::fill(stripes.EditPixels().first(4), 255);
    auto& material = Content::Current().Load<Material>("Tiled");
    Find<MeshRenderer>("Ground").SetMaterial(0, &material);
    // The texture is set after the renderer got the material, so the change has to reach a
    // material already in use.
    material.SetMainTexture(&stripes);
    Draw();
    EXPECT_TRUE(Shows(-7.5F, 0, Color::White) && Shows(2.5F, 0, Color::White));
    EXPECT_TRUE(Shows(-2.5F, 0, Color::Black) && Shows(7.5F, 0, Color::Black));
}

TEST_F(DrawingTest, ScreenListsAreClippedAndFollowTheirTexture) {
    Texture atlas(2, 2, PixelFormat::coverage);
    Start("Ground: {base: Tile, scale: 20, params: {color: '#0000FF'}}");
    Drawing::AddOverlay([&](const Camera* camera, DrawList& list) {
        // A null camera marks the list of the screen itself. Without this test the squares would
        // also go into the lists of the cameras.
        if (!camera) {
            list.SetStyle({.clip = Rect{0, 0, 25, 100}});
            AddSquare(list, {0, 0}, 50, Color::Red.WithAlpha(0.5F));
            // A new style replaces the whole of the old one, so the clip ends here as well.
            list.SetStyle({.texture = &atlas});
            AddSquare(list, {50, 50}, 50);
        }
    });
    Draw();
    // This is pixel 15, 25, inside the clip, where half red lies over blue. The next point is
    // pixel 35, 25, inside the square but beyond the clip's edge at 25.
    EXPECT_TRUE(Shows(-7, -5, {0.5F, 0, 0.5F}));
    EXPECT_TRUE(Shows(-3, -5, Color::Blue));
    EXPECT_TRUE(Shows(1, 1, Color::Blue));

    // The first byte is the texel at the bottom left. Pixel 55, 55 falls into it and turns white;
    // pixel 55, 95 falls into the one above, which is still empty.
    atlas.EditPixels()[0] = 255;
    Draw();
    EXPECT_TRUE(Shows(1, 1, Color::White));
    EXPECT_TRUE(Shows(1, 9, Color::Blue));
}

TEST_F(DrawingTest, EachPictureHasTheScreensSizeOfItsMoment) {
    Start(R"(Right: {base: Tile, position: [5, 0, 0], params: {color: "#FF0000"}})");
    const std::unique_ptr<Texture> first = std::move(picture);
    GetApp().SetScreenSize({200, 100});
    Draw();
    ASSERT_EQ(picture->Size(), Vector2(200, 100));
    // The scale stays at 5 pixels a unit and the middle moves to 100, so the tile covers 115 to
    // 135. Pixel 130 lies beyond the old width of 100.
    EXPECT_EQ(picture->Pixel(130, 50), Color::Red) << "It was drawn whole, not on a surface of the old size";
    GetApp().SetScreenSize({100, 100});
    Draw();
    EXPECT_EQ(picture->Pixels().size(), first->Pixels().size());
    EXPECT_TRUE(std::ranges::equal(picture->Pixels(), first->Pixels()));
}

TEST_F(DrawingTest, ADisabledCameraDrawsIntoItsTargetOnlyOnRequest) {
    Start(
        R"(Map: {base: Above, position: [100, 20, 0], components: {Camera: {targetSize: 32, enabled: false}}},
             Far: {base: Tile, position: [100, 0, 5], params: {color: "#FF0000"}})");
    // This camera looks at a place 100 units away, which the main camera does not see. Its picture
    // is stretched over the whole screen, so what lies at 100, 5 there appears at 0, 5.
    auto& map = Find<Camera>("Map");
    Drawing::AddOverlay([&](const Camera* camera, DrawList& list) {
        if (!camera) {
            list.SetStyle({.texture = map.TargetTexture()});
            AddSquare(list, {0, 0}, 100);
        }
    });
    Draw();
    // The disabled camera has not been asked to draw yet, so the red tile is missing.
    EXPECT_TRUE(Shows(0, 5, Color::Black));
    map.Render();
    Draw();
    EXPECT_TRUE(Shows(0, 5, Color::Red));
    // The tile is gone from the scene, but the target keeps its last picture until the next
    // request.
    Find("Far").SetActive(false);
    Draw();
    EXPECT_TRUE(Shows(0, 5, Color::Red));
}

TEST_F(DrawingTest, FogDarkensTheGroundAndHidesEnemiesUntilItsColourIsClear) {
    Start(R"(Fog: {components: {FogOfWar: {unexploredDensity: 0.75, softness: 1}}},
             Ground: {base: Tile, scale: 20},
             Scout: {position: [-5, 0, -5], components: {FogRevealer: {radius: 3}}},
             Enemy: {base: Tile, position: [5, 1, 5], params: {color: "#FF0000"},
                     components: {MeshRenderer: {hiddenInFog: true}}})");
    EXPECT_TRUE(Shows(-5, -5, Color::White));
    // A density of 0.75 leaves a quarter of the ground's white. No red is mixed in, so the enemy
    // standing there is not drawn at all.
    EXPECT_TRUE(Shows(5, 5, Color::White * 0.25F));
    // A clear fog colour switches off both effects: the enemy appears, and ground that nobody has
    // explored is fully white.
    Find<FogOfWar>("Fog").SetColor(Color::Clear);
    Draw();
    EXPECT_TRUE(Shows(5, 5, Color::Red));
    EXPECT_TRUE(Shows(5, -5, Color::White));
}

TEST_F(DrawingTest, ParticlesShowUnlessAModelIsInFront) {
    Start(R"(Roof: {base: Tile, position: [2, 5, 0], params: {color: "#0000FF"}},
             Puff: {components: {ParticleSystem: {burst: 1, speed: 0, size: 20, colors: ["#00FF00"]}}})");
    // The one particle is 20 units wide and covers the whole view. The roof spans x from 0 to 4
    // above it, so it hides the particle at 1 but not at -1.
    EXPECT_TRUE(Shows(-1, 0, Color::Green));
    EXPECT_TRUE(Shows(1, 0, Color::Blue));
}

TEST_F(DrawingTest, AThousandAnimatedCopiesTakeAFewDrawCallsAndNoneOutOfView) {
    Start(R"(Army: {children: {Soldier: {count: 1000, step: [0.01, 0, 0], model: soldier.glb,
                                         components: {MeshRenderer: {shadow: 1}, Animator: {clip: Walk}}}}})");
    for (SceneObject* soldier : Find("Army").Children()) {
        // Each soldier gets a colour of its own, which must not split the batch into more draw
        // calls.
        soldier->GetComponent<MeshRenderer>()->SetColor(1, {Random::Value(), 0, 0});
    }
    Draw();
    EXPECT_EQ(Drawing::DrawCalls(), 4) << "Three materials, and the shadows";
    // The soldiers stand 0.01 apart, so the last is at 9.99 and a pixel near the right edge must
    // show one.
    EXPECT_FALSE(Shows(9.8F, 0, Color::Black)) << "The last of them are there too";

    // So far below the camera nothing is in view, and not even an empty draw call may be made.
    Find("Army").SetPosition({0, -5000, 0});
    Draw();
    EXPECT_EQ(Drawing::DrawCalls(), 0);
}

// The ground is made first, but drawn after the roof that hides part of it, so that the depth test turns away
// its fragments there; the glass over it is shaded as well. Copies of one model and material are drawn in one
// call, so the roof has a material of its own.
TEST_F(DrawingTest, CountsTheVerticesAndTheFragmentsShadedAndDrawsTheNearestFirst) {
    Write("data/Roof.yaml", "{class: Material, lit: false}");
    Start(R"(Ground: {base: Tile, scale: 20},
             Roof: {position: [-5, 5, 0], scale: 4,
                    components: {MeshRenderer: {shape: plane, materials: [Roof], colors: ["#0000FF"]}}},
             Glass: {base: Tile, position: [5, 1, 0], params: {color: "#FF000080"}})");
    EXPECT_TRUE(Shows(-5, 0, Color::Blue));
    EXPECT_TRUE(Shows(0, 0, Color::White));
    // Four corners for each of the three tiles. Of 10,000 pixels the roof shades 400, the ground
    // the other 9,600 and the glass 400 more: 10,400 / 10,000 = 1.04.
    EXPECT_EQ(Drawing::Vertices(), 3 * 4);
    // Each tile covers a 20 by 20 pixel square of the 100 by 100.
    EXPECT_NEAR(Drawing::MeasureOverdraw(), 1.04, 0.002);

    // Now the roof is the hidden one. The ground must come first, so the roof's 400 fragments are
    // turned away and the sum is the same.
    Find("Roof").SetPosition({-5, -1, 0});
    Draw();
    EXPECT_TRUE(Shows(-5, 0, Color::White)) << "Under the ground now";
    EXPECT_NEAR(Drawing::MeasureOverdraw(), 1.04, 0.002);
    Find("Roof").SetPosition({-5, 5, 0});
    // Above everything, the ground shades each pixel once. The glass is turned away too, as
    // transparent surfaces are still tested against the depth.
    Find("Ground").SetPosition({0, 10, 0});
    Draw();
    EXPECT_NEAR(Drawing::MeasureOverdraw(), 1, 0.002) << "All beneath the ground";

    // So are the copies of one batch: an opaque tile, made after the ground, is drawn before it.
    Find("Roof").SetActive(false);
    Find("Ground").SetPosition({});
    // Opaque now, the former glass shares model and material with the ground. Drawn first it
    // shades 400 pixels and leaves 9,600 to the ground, which makes 1.
    Find<MeshRenderer>("Glass").SetColor(0, "_Color", Color::Red);
    Draw();
    EXPECT_TRUE(Shows(5, 0, Color::Red));
    EXPECT_NEAR(Drawing::MeasureOverdraw(), 1, 0.002);
}

/// A glTF binary of a red and a green triangle, flat-shaded as a model file gives them, that together make a
/// square from -5 to 5 facing up, split along a diagonal.
std::string TwoTriangles() {
    // Six corners for two triangles: the two on the diagonal are listed twice, once for each face.
    const std::array<float, 18> corners{-5, 1, -5, -5, 1, 5, 5, 1, 5, -5, 1, -5, 5, 1, 5, 5, 1, -5};
    std::array<float, 24> colors{};
    for (std::size_t corner = 0; corner < 6; ++corner) {
        // The first three corners get full red and the others full green; the fourth number of
        // each is alpha.
        colors.at(corner * 4 + (corner < 3 ? 0 : 1)) = 1;
        colors.at(corner * 4 + 3) = 1;
    }
    std::string json = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1}}]}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 6, "type": "VEC3"},
                      {"bufferView": 1, "componentType": 5126, "count": 6, "type": "VEC4"}],
        "bufferViews": [{"buffer": 0, "byteLength": 72}, {"buffer": 0, "byteOffset": 72, "byteLength": 96}],
        "buffers": [{"byteLength": 168}]})";
    // Chunks of this format must be a multiple of four bytes long, and the text is padded with
    // spaces. The data needs none: 72 + 96 = 168.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // Takes the first four bytes of the number, which are its low half on a little-endian machine,
    // the byte order the format asks for.
    const auto word = [](std::size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const std::string data = std::string(reinterpret_cast<const char*>(corners.data()), sizeof corners) +
                             std::string(reinterpret_cast<const char*>(colors.data()), sizeof colors);
    // The length is given for the second tag, as its closing zero byte would otherwise be dropped.
    const std::string chunks =
        word(json.size()) + "JSON" + json + word(data.size()) + std::string("BIN\0", 4) + data;
    // The total length counts the header as well: three words of four bytes, 12 in all.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

// The two triangles share the corners on their diagonal, and each shows its own colour to its edge.
TEST_F(DrawingTest, AFlatShadedModelSharesCornersAndEachFaceKeepsItsColour) {
    Write("models/two.glb", TwoTriangles());
    Start("Two: {model: two.glb}");
    // The six corners of the file become four, although the two merged on the diagonal have
    // different colours on either side.
    EXPECT_EQ(Drawing::Vertices(), 4);
    // Red on one side of the diagonal and green on the other, up to it and to the shared corners.
    for (const Vector2& point : {Vector2(3, 3), {4.6F, -4.2F}, {-4.2F, 4.6F}, {0.4F, 0.2F}}) {
        const Color red = At(point.x, point.y);
        EXPECT_GT(red.r, 0.3F) << point.x << ", " << point.y;
        // Exactly zero, not merely small: any blending of the two colours across the shared
        // corners would show here.
        EXPECT_EQ(red.g, 0) << point.x << ", " << point.y;
        const Color green = At(-point.x, -point.y);
        EXPECT_GT(green.g, 0.3F) << -point.x << ", " << -point.y;
        EXPECT_EQ(green.r, 0) << -point.x << ", " << -point.y;
    }
}

TEST_F(DrawingTest, EachCopyIsDrawnInItsOwnPose) {
    Start(
        R"(Left: {position: [-5, 0, 0], scale: 3, model: soldier.glb, components: {Animator: {clip: Idle, speed: 0}}},
             Right: {position: [5, 0, 0], scale: 3, model: soldier.glb,
                     components: {Animator: {clip: Death, loop: false}}})");
    // Keeps the first picture, since the next Draw puts a new one into the member.
    const std::unique_ptr<Texture> before = std::move(picture);
    Wait(2);
    Draw();
    std::array<int, 2> changed{};
    // Counts the changed pixels of the left and right halves apart, x / 50 being 0 or 1. The left
    // soldier's clip stands still at speed 0, so any change there means that it took its
    // neighbour's pose.
    for (int pixel = 0; pixel < 100 * 100; ++pixel) {
        const int x = pixel % 100;
        changed.at(x / 50) += picture->Pixel(x, pixel / 100) != before->Pixel(x, pixel / 100) ? 1 : 0;
    }
    EXPECT_EQ(changed[0], 0);
    EXPECT_GT(changed[1], 100);
}

} // namespace
