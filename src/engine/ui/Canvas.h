#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

enum class CanvasSpace {
    screen, ///< Over everything; its world units are screen pixels.
    camera, ///< It fills a camera's view, at a distance in front of it.
    world,  ///< It stands wherever its object does.
};

/// Draws the graphics of its subtree, parents before children, and offers them to the pointer.
///
/// Disabling it hides the subtree while the objects stay active. A canvas inside another takes its space,
/// camera and scale from the outermost, and keeps its place in the tree unless it has a sorting order.
class Canvas final : public RectComponent {
public:
    static void Describe(Class<Canvas>& type);
    /// The outermost canvas that the object is on, enabled or not.
    [[nodiscard]] static Canvas* RootOf(const SceneObject& object);
    /// The outermost canvases that are enabled, and the nested ones with a sorting order, bottom first.
    [[nodiscard]] static const std::vector<Canvas*>& InDrawingOrder();
    /// Makes every canvas in screen or camera space fill its view.
    static void FitAll();

    [[nodiscard]] CanvasSpace Space() const { return space; }
    void SetSpace(CanvasSpace value);
    /// Null in screen space. Otherwise, with none set, the main camera.
    [[nodiscard]] Camera* GetCamera() const;
    void SetCamera(Camera* value);

    [[nodiscard]] int SortingOrder() const { return sortingOrder.value_or(0); }
    [[nodiscard]] bool HasSortingOrder() const { return sortingOrder.has_value(); }
    /// Higher is on top. None puts a nested canvas back into its place in the tree.
    void SetSortingOrder(std::optional<int> value);

    /// Whether the pointer meets what is on it. Unless set: yes, except in world space.
    [[nodiscard]] bool TakesHits() const { return takesHits.value_or(space != CanvasSpace::world); }
    void SetTakesHits(bool value) { takesHits = value; }

    /// Screen pixels for each unit of an outermost canvas in screen or camera space.
    [[nodiscard]] float ScaleFactor() const { return scaleFactor; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;

    void Fit();
    void FillView(Vector2 pixels);

    CanvasSpace space = CanvasSpace::screen;
    Ref<Camera> camera;
    float planeDistance = 10;
    /// All of it is always in view, and the longer way of the screen gets more. Unset: by the orientation.
    std::optional<Vector2> referenceSize;
    /// In place of `referenceSize` while the screen is taller than wide, for a window that stacks its parts
    /// there.
    std::optional<Vector2> uprightReferenceSize;
    /// In place of `referenceSize` while the screen is wider than tall, for a screen laid out upright that
    /// spreads its parts along a wide one rather than showing them small.
    std::optional<Vector2> sidewaysReferenceSize;
    std::optional<int> sortingOrder;
    std::optional<bool> takesHits;
    float scaleFactor = 1;
};

} // namespace Engine
