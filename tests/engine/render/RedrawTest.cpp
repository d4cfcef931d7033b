/*
 * Checks that a frame is drawn again when something in its picture has changed, and is otherwise
 * left as it stands. The fixture sets up a scene that comes to rest, and WindowFrames gives the
 * frames since the last Take as a string, with '#' for a drawn frame and '.' for one that was not.
 * PictureRecord is then tested by itself for how it tells textures apart.
 */
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawing.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PictureRecord.h"
#include "support/AppTest.h"
#include "support/WindowFrames.h"

namespace {

using namespace Engine;

/// A window's frames over ground under the fog, a scout who sees through it, and a textured square on the
/// screen.
class RedrawTest : public Testing::AppTest {
protected:
    // The flat material is written before the scene that names it, and the recorder is made last,
    // once the app is running.
    void SetUp() override {
        options.size = {100, 100};
        Write("data/Flat.yaml", "{class: Material, lit: false}");
        StartScene(R"(
            children:
              Camera: {position: [0, 20, 0], rotation: [90, 0, 0],
                       components: {Camera: {orthographic: true, orthographicSize: 10}}}
              Map: {position: [100, 20, 0], rotation: [90, 0, 0],
                    components: {Camera: {orthographic: true, targetSize: 16, enabled: false}}}
              Ground: {scale: 20, components: {MeshRenderer: {shape: plane, materials: [Flat]}}}
              Fog: {components: {FogOfWar: {area: [-10, -10, 20, 20]}}}
              Scout:
                components: {FogRevealer: {radius: 3}}
                children: {Sparks: {components: {ParticleSystem: {playOnEnable: false, loop: true, rate: 30}}}})");
        Drawing::AddOverlay([this](const Camera* camera, DrawList& list) {
            // A null camera stands for the screen itself, so the square is drawn there and not in
            // the cameras' own pictures.
            if (!camera) {
                list.SetStyle({.texture = &picture});
                // One vector serves as place and texture coordinate: (1, 1) gives the point (20,
                // 20) and the texture's far corner.
                const auto corner = [](Vector2 at) { return DrawVertex{{at * 20.0F, 0}, at}; };
                list.AddQuad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
            }
        });
        frames.emplace(GetApp());
        Wait(1); // The fog settles.
        // Drops the frames drawn while the fog was settling, so that a test reads its own frames
        // alone.
        std::ignore = frames->Take();
    }

    Texture picture{2, 2};
    // Optional because the recorder needs the app, which the fixture's constructor doesn't have
    // yet.
    std::optional<Testing::WindowFrames> frames;
};

TEST_F(RedrawTest, AStillPictureIsDrawnOnceAndEveryChangeShowsInItsFrame) {
    // Makes the next frame draw whatever it holds, which accounts for the one '#' before the two
    // still frames.
    frames->Forget();
    Step(3);
    EXPECT_EQ(frames->Take(), "#..") << "Nothing moves, and the fog stands still";

    struct Change {
        std::string_view what;
        std::string_view frames;
        std::function<void()> make;
    };
    // The changes add up, and each starts from the still picture that the one before it left. The
    // sparks loop and so never come to rest, which is why they stand last. The scout's row ends in
    // four still frames to show that the fog settles again.
    const std::vector<Change> changes{
        {"the camera moves", "#..", [&] { Find("Camera").SetPosition(Vector3(1, 20, 0)); }},
        {"one renderer's colour", "#..", [&] { Find<MeshRenderer>("Ground").SetColor(0, Color::Red); }},
        {"the shared material's colour", "#..",
         [] { Content::Current().Load<Material>("Flat").SetColor(Color::Green); }},
        {"the pixels of a texture", "#..", [&] { picture.EditPixels()[0] = 255; }},
        {"the screen's size", "#..", [&] { GetApp().SetScreenSize(ScreenSize(120, 100)); }},
        {"the window lost its picture", "#..", [&] { frames->Forget(); }},
        {"a camera draws once into its target", "##.", [&] { Find<Camera>("Map").Render(); }},
        {"the scout walks into the fog", "#########....",
         [&] { Find("Scout").SetPosition(Vector3(6, 0, 6)); }},
        {"sparks fly", "##########", [&] { Find<ParticleSystem>("Scout/Sparks").Play(); }},
    };
    for (const auto& [what, expected, make] : changes) {
        make();
        // The length of the expected string is also the number of frames to run, so a longer
        // pattern watches for longer.
        Step(static_cast<int>(expected.size()));
        EXPECT_EQ(frames->Take(), expected) << what;
    }
}

using PictureRecordTest = Testing::AppTest;

TEST_F(PictureRecordTest, ATextureCountsByIdentityAndRevisionNeverByItsAddress) {
    GetApp();
    const auto recordOf = [](const Texture* texture) {
        PictureRecord record;
        record.Add(texture);
        return record;
    };
    auto texture = std::make_unique<Texture>(1, 1);
    const PictureRecord first = recordOf(texture.get());
    // The first texture is freed before the second is made. Assigning the new one directly would
    // build it while the old one still held its address, and the two could not share it.
    texture = nullptr;
    texture = std::make_unique<Texture>(1, 1); // Quite likely where the first one stood.
    const PictureRecord second = recordOf(texture.get());
    EXPECT_NE(first, second);
    // An untouched texture gives an equal record every time; editing its pixels changes the record
    // while the object stays the same.
    EXPECT_EQ(recordOf(texture.get()), second);
    texture->EditPixels()[0] = 1;
    EXPECT_NE(recordOf(texture.get()), second);
}

} // namespace
