/*
 * Moves a graphic's polygons from object space into the world, applies the group's alpha and
 * passes on those that may show. `Begin` sets the matrix, alpha and clip for one object, so it has
 * to come before the shapes and before `SetTexture`, which copies the clip into the list's style.
 */
#include "engine/ui/drawing/Painter.h"

#include "engine/render/Camera.h"

namespace Engine {

void Painter::Begin(const SceneObject& object, float groupAlpha, std::optional<Rect> clipPixels) {
    toWorld = object.WorldMatrix();
    alpha = groupAlpha;
    clip = clipPixels;
}

void Painter::SetTexture(const Texture* texture, bool silhouette) {
    list.SetStyle({.texture = texture, .clip = clip, .silhouette = silhouette});
}

void Painter::AddPolygon(std::span<DrawVertex> corners) {
    for (DrawVertex& corner : corners) {
        corner.position = toWorld * Vector4(corner.position, 1);
        corner.position.z = camera ? corner.position.z : 0;
        // Clamped before the group's share: 1.5 in a group of 0.5 gives 0.5, not 0.75.
        corner.color.a = Clamp01(corner.color.a) * alpha;
    }
    if (!IsClippedAway(corners)) {
        list.AddPolygon(corners);
    }
}

void Painter::AddRect(Rect area, Rect region, Color color) {
    std::array<DrawVertex, 4> corners = Corners(area, region, color, color);
    AddPolygon(corners);
}

// Measures how far one unit to the right and one up reach in pixels. At a canvas scale of 2, a
// point 100 units away lands 200 pixels off, which gives 2.
Painter::PixelGrid Painter::Grid() const {
    constexpr float Span = 100; // Measured over one unit, the scale would drown in rounding.
    constexpr float Tolerance = 0.001F;
    const float span = canvasScale > 0 ? Span : 1;
    const Vector2 origin = ToPixels(toWorld[3]);
    const Vector2 right = (ToPixels(toWorld * Vector4(span, 0, 0, 1)) - origin) / span;
    const Vector2 up = (ToPixels(toWorld * Vector4(0, span, 0, 1)) - origin) / span;
    // Compares directions as well as lengths, so a turned, mirrored or resized object is not
    // steady and gets the larger of its two scales. A canvas in the world has scale 0 and is never
    // steady.
    if (Distance(right, {canvasScale, 0}) < Tolerance && Distance(up, {0, canvasScale}) < Tolerance) {
        return {origin, canvasScale, canvasScale > 0};
    }
    return {origin, std::max(Length(right), Length(up)), false};
}

// Starts at the lower left and goes by way of the lower right, so the texture region's corners
// must follow the same order.
std::array<DrawVertex, 4> Painter::Corners(Rect area, Rect region, Color bottom, Color top) {
    const Vector2 far = area.Max();
    return {{{{area.x, area.y, 0}, region.Min(), bottom},
             {{far.x, area.y, 0}, {region.Max().x, region.y}, bottom},
             {{far.x, far.y, 0}, region.Max(), top},
             {{area.x, far.y, 0}, {region.x, region.Max().y}, top}}};
}

/// Keeps the rows of a long list that are scrolled away from costing draw calls.
bool Painter::IsClippedAway(std::span<const DrawVertex> corners) const {
    if (!clip) {
        return false;
    }
    Vector2 low(Infinity);
    Vector2 high(-Infinity);
    for (const DrawVertex& corner : corners) {
        const Vector2 pixel = ToPixels(corner.position);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return high.x < clip->x || high.y < clip->y || low.x > clip->Max().x || low.y > clip->Max().y;
}

Vector2 Painter::ToPixels(Vector3 world) const {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

} // namespace Engine
