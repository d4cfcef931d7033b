/*
 * Checks the camera's conversions between world, viewport and screen against points worked out by
 * hand. Each test starts a scene with a camera described in text, then converts points one way and
 * often back again. Viewport coordinates run from 0 to 1 and screen coordinates in pixels, both
 * from the bottom left, with the depth in front of the camera as z. Several tests also put the
 * point through the drawing matrix, whose range is -1 to 1, so that picture and conversions cannot
 * drift apart.
 */
#include "engine/render/Camera.h"

#include "support/AppTest.h"
#include "support/Near.h"

namespace {

using namespace Engine;
using Testing::Near;

class CameraTest : public Testing::AppTest {
protected:
    // The size is set before the scene starts, so the camera has its 2 to 1 shape from the first
    // frame. The object's text is put in as it is; only the braces of the format string itself are
    // doubled.
    Camera& Start(std::string_view object) {
        options.size = {800, 400};
        StartScene(Format("children: {{Camera: {0}}}", object));
        return Find<Camera>("Camera");
    }
};

TEST_F(CameraTest, PerspectiveConversions) {
    // Looking along +x, so -z is to the right; at a depth of 10 the view is 40 by 20.
    const Camera& camera =
        Start("{position: [1, 2, 3], rotation: [0, 90, 0], components: {Camera: {fieldOfView: 90}}}");
    // From the camera this is 10 ahead, 5 up and 10 to the right. Across that gives 0.5 + 10 / 40
    // = 0.75 and upward 0.5 + 5 / 20 = 0.75, which on 800 by 400 pixels is 600, 300.
    const Vector3 point(11, 7, -7);
    EXPECT_TRUE(Near(camera.WorldToViewportPoint(point), {0.75F, 0.75F, 10}));
    EXPECT_TRUE(Near(camera.WorldToScreenPoint(point), {600, 300, 10}));
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint({600, 300, 10}), point));
    EXPECT_TRUE(Near(camera.ScreenPointToRay({600, 300}).direction, Vector3(2, 1, -2) / 3.0F));
    EXPECT_LT(camera.WorldToScreenPoint({-9, 2, 3}).z, 0) << "Behind the camera";
    // The camera's own position has depth 0, where a perspective division is impossible; the
    // centre of the screen is expected instead.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({1, 2, 3}), {400, 200, 0}));

    // Viewport 0.75 is 0.75 * 2 - 1 = 0.5 in the matrix's range.
    const Vector4 clip = camera.ViewProjection() * Vector4(point, 1);
    EXPECT_TRUE(Near({Vector2(clip) / clip.w, 0}, {0.5F, 0.5F, 0}))
        << "Drawing must agree with the conversions";
}

TEST_F(CameraTest, APictureNarrowerThanItsNarrowestShapeKeepsThatWidthAndSeesFurtherUpAndDown) {
    // Looking along +z; a quarter of the 800 by 400 screen is 200 by 400, half as wide as it is high.
    for (const auto& [viewport, right, top] :
         {std::tuple("[0, 0, 1, 1]", Vector3(20, 0, 10), Vector3(0, 10, 10)),
          {"[0, 0, 0.25, 1]", Vector3(10, 0, 10), Vector3(0, 20, 10)}}) {
        SCOPED_TRACE(viewport);
        const Camera& camera = Start(Format(
            "{{components: {{Camera: {{fieldOfView: 90, narrowestAspect: 1, viewport: {0}}}}}}}", viewport));
        EXPECT_TRUE(Near(camera.WorldToViewportPoint(right), {1, 0.5F, 10}));
        EXPECT_TRUE(Near(camera.WorldToViewportPoint(top), {0.5F, 1, 10}));
        const Vector4 clip = camera.ViewProjection() * Vector4(top, 1);
        EXPECT_TRUE(Near({Vector2(clip) / clip.w, 0}, {0, 1, 0}))
            << "Drawing must agree with the conversions";
    }
}

TEST_F(CameraTest, APictureThatKeepsItsTopGrowsDownwardOnly) {
    // As above, 200 by 400; at a depth of 10 the view spans 10 up and 30 down.
    const Camera& camera = Start("{components: {Camera: {fieldOfView: 90, narrowestAspect: 1, keepsTop: "
                                 "true, viewport: [0, 0, 0.25, 1]}}}");
    // The view is 40 high with its bottom at -30, so a point at height 0 lies at 30 / 40 = 0.75.
    // The straight-ahead direction is therefore not in the middle of the picture.
    for (const auto& [point, seen] : {std::pair(Vector3(0, 10, 10), Vector3(0.5F, 1, 10)),
                                      {Vector3(0, -30, 10), Vector3(0.5F, 0, 10)},
                                      {Vector3(10, 0, 10), Vector3(1, 0.75F, 10)}}) {
        EXPECT_TRUE(Near(camera.WorldToViewportPoint(point), seen));
        EXPECT_TRUE(Near(camera.ViewportToWorldPoint(seen), point));
        // The camera stands at the origin, so the direction to a point is the point itself,
        // normalized.
        EXPECT_TRUE(Near(camera.ViewportPointToRay(Vector2(seen)).direction, Normalized(point)));
        const Vector4 clip = camera.ViewProjection() * Vector4(point, 1);
        EXPECT_TRUE(Near({Vector2(clip) / clip.w, 0}, {Vector2(seen) * 2.0F - 1.0F, 0}))
            << "Drawing must agree with the conversions";
    }
}

TEST_F(CameraTest, RaysReachTheGroundAlsoFromFarOffScreen) {
    const Camera& camera =
        Start("{position: [0, 10, 0], rotation: [45, 0, 0], components: {Camera: {fieldOfView: 90}}}");
    // The value call throws if the ray never meets the ground, so a ray that points the wrong way
    // fails the test.
    const auto groundUnder = [&](Vector2 pixel) {
        const Ray ray = camera.ScreenPointToRay(pixel);
        return ray.At(ray.DistanceToPlane({}, Axis::Up).value());
    };
    // Tilted down by 45 degrees from a height of 10, the middle ray lands 10 ahead. The bottom
    // edge is another 45 degrees down and lands right beneath the camera.
    EXPECT_TRUE(Near(groundUnder({400, 200}), {0, 0, 10}));
    EXPECT_TRUE(Near(groundUnder({400, 0}), {0, 0, 0}));
    // Half the height, 200 pixels, is a slope of 1, so 20,000 pixels are a slope of 100. The
    // middle ray is 14.142 long, which puts the point 1414.2 to the side. The tolerance is wider
    // for so large a number.
    EXPECT_TRUE(Near(groundUnder({400 + 20'000, 200}), {1414.21F, 0, 10}, 0.1F));
}

TEST_F(CameraTest, OrthographicInAViewportOfItsTarget) {
    const Camera& camera = Start(R"({position: [0, 50, 0], rotation: [90, 0, 0], components: {Camera: {
        orthographic: true, orthographicSize: 20, targetSize: [200, 100], viewport: [0.5, 0, 0.5, 1]}}})");
    // The viewport is the right half of the 200 by 100 target, a square that shows 40 by 40 units.
    // The point 10 to the right is at 0.75 of it, pixel 100 + 75 = 175, and the one 20 down is on
    // the bottom edge.
    EXPECT_EQ(camera.PixelRect(), (Rect{100, 0, 100, 100}));
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({10, 0, -20}), {175, 0, 50}));
    const Ray ray = camera.ScreenPointToRay({175, 0});
    // Orthographic rays are parallel, so the pixel moves the origin and not the direction. The
    // origin lies 0.3 in front of the camera.
    EXPECT_TRUE(Near(ray.origin, {10, 49.7F, -20}));
    EXPECT_TRUE(Near(ray.direction, -Axis::Up));
    EXPECT_EQ(Camera::Main(), nullptr) << "It does not draw to the screen";
}

TEST_F(CameraTest, TheMarkedCameraIsTheMainOneWhileItRuns) {
    StartScene("children: {First: {components: {Camera: {}}}, Marked: {components: {Camera: {main: true}}}}");
    EXPECT_EQ(Camera::Main(), &Find<Camera>("Marked"));
    // With the marked camera inactive, the choice falls back to the other one that runs.
    Find("Marked").SetActive(false);
    EXPECT_EQ(Camera::Main(), &Find<Camera>("First"));
}

} // namespace
