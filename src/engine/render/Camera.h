#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// Looks along its object's +z, and draws what it sees into the screen or into a texture of its own.
///
/// Screen points are pixels from the bottom left of the screen, or of the target texture. Viewport points run
/// from 0 to 1 across the camera's own rectangle. In both, z is the depth in front of the camera. The
/// conversions work for points outside the view, and while the camera is disabled.
class Camera final : public Component {
public:
    static void Describe(Class<Camera>& type);
    /// The first running camera that is marked `main`; failing that, the first that draws to the screen.
    [[nodiscard]] static Camera* Main();

    [[nodiscard]] bool IsOrthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    /// Degrees from the bottom edge to the top.
    [[nodiscard]] float FieldOfView() const { return fieldOfView; }
    /// Half the width and height of the view at a depth.
    [[nodiscard]] Vector2 HalfExtent(float depth) const;
    /// Where the middle of the picture lies from the line of sight, at that depth.
    [[nodiscard]] Vector2 Shift(float depth) const;
    void SetFieldOfView(float degrees);
    /// Half the height of an orthographic view, in world units.
    [[nodiscard]] float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    [[nodiscard]] float NearPlane() const { return nearPlane; }
    [[nodiscard]] float FarPlane() const { return farPlane; }

    /// In fractions of the screen or the target.
    [[nodiscard]] Rect Viewport() const { return viewport; }
    void SetViewport(Rect value) { viewport = value; }
    /// The viewport in pixels.
    [[nodiscard]] Rect PixelRect() const;
    [[nodiscard]] float Aspect() const;

    /// The layers that it draws.
    [[nodiscard]] LayerMask GetLayerMask() const { return layers; }
    void SetLayerMask(LayerMask value) { layers = value; }
    /// Cameras with a higher order draw later.
    [[nodiscard]] int Order() const { return order; }
    /// None lets what earlier cameras drew show through.
    [[nodiscard]] std::optional<Color> Background() const { return background; }
    void SetBackground(std::optional<Color> value) { background = value; }

    /// Null when it draws to the screen. Content gives a camera one with `targetSize`.
    [[nodiscard]] Texture* TargetTexture() const;
    /// Has it draw once more, at the next drawing, even if it is disabled by then.
    void Render();

    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 point) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 point) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 point) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 point) const;
    [[nodiscard]] Vector2 ScreenToViewportPoint(Vector2 point) const;
    [[nodiscard]] Vector2 ViewportToScreenPoint(Vector2 point) const;
    /// The rays start on the near plane.
    [[nodiscard]] Ray ViewportPointToRay(Vector2 point) const;
    [[nodiscard]] Ray ScreenPointToRay(Vector2 point) const;

    // --- For the engine

    /// The cameras that are to draw now: those with a target first, since the others may show it.
    static void TakeDue(std::vector<Camera*>& due);
    /// From the world to the graphics device's clip space.
    [[nodiscard]] Matrix4 ViewProjection() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool main = false;
    bool orthographic = false;
    float fieldOfView =
        60; ///< Degrees from the bottom to the top of the picture, unless it is narrower than:
    /// the width to height at which a picture that is narrower keeps the width that it has at this shape and
    /// sees further up and down instead, as a landscape scene on a phone held upright; 0 for none.
    float narrowestAspect = 0;
    /// A picture narrower than that grows downward only, so that its top edge stays where it is at that
    /// shape: for a view over ground that ends in empty sky.
    bool keepsTop = false;
    float orthographicSize = 5;
    float nearPlane = 0.3F;
    float farPlane = 1000;
    Rect viewport{0, 0, 1, 1};
    LayerMask layers = LayerMask::All();
    int order = 0;
    std::optional<Color> background = Color{0.043F, 0.071F, 0.125F};
    std::optional<Vector2> targetSize; ///< In pixels.
    mutable std::unique_ptr<Texture> target;
};

/// Both are filed under the camera, not its object.
namespace Tweens {
Tween FieldOfView(Camera& camera, float end, float seconds);
Tween OrthographicSize(Camera& camera, float end, float seconds);
} // namespace Tweens

} // namespace Engine
