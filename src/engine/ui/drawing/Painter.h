#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

class Camera;
class SceneObject;

/// Takes a graphic's shapes, in its object's own space, into a draw list.
class Painter {
public:
    /// How the object's plane lies on the pixels that it is drawn to.
    struct PixelGrid {
        Vector2 origin; ///< The pixel of the object's position.
        float pixelsPerUnit = 1;
        bool isSteady = false; ///< Upright and at its canvas's own scale, so worth aligning to pixels.
    };

    /// `camera` is null for the screen; `canvasScale` is 0 for a canvas in the world.
    Painter(DrawList& list, const Camera* camera, float canvasScale)
        : list(list), camera(camera), canvasScale(canvasScale) {}

    void Begin(const SceneObject& object, float groupAlpha, std::optional<Rect> clipPixels);

    /// With `silhouette` only the texture's alpha counts.
    void SetTexture(const Texture* texture, bool silhouette = false);
    /// Convex. The corners are changed.
    void AddPolygon(std::span<DrawVertex> corners);
    void AddRect(Rect area, Rect region, Color color);

    [[nodiscard]] const Camera* GetCamera() const { return camera; }
    [[nodiscard]] PixelGrid Grid() const;

    /// In order around it.
    [[nodiscard]] static std::array<DrawVertex, 4> Corners(Rect area, Rect region, Color bottom, Color top);

private:
    [[nodiscard]] bool IsClippedAway(std::span<const DrawVertex> corners) const;
    [[nodiscard]] Vector2 ToPixels(Vector3 world) const;

    DrawList& list;
    const Camera* camera;
    float canvasScale;
    Matrix4 toWorld;
    float alpha = 1;
    std::optional<Rect> clip;
};

} // namespace Engine
