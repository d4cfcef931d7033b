#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Gives its object's rectangle other values while the screen has one shape, so that a window laid out for
/// one orientation can move its parts for the other: stack them on an upright screen, or spread them along a
/// wide one. What it leaves unset keeps the rectangle's own value, which comes back when the screen turns
/// again. A layout that places the rectangle undoes its position, so give such a rectangle only a size.
class OrientedRect : public RectComponent {
public:
    static void Describe(Class<OrientedRect>& type);

protected:
    explicit OrientedRect(bool forUpright) : forUpright(forUpright) {}

private:
    void OnEnable() override;
    void OnFrame() override;
    void Apply();
    /// `now` with the values that this component sets taken from `source`.
    [[nodiscard]] RectPlacement Blend(RectPlacement now, const RectPlacement& source) const;
    [[nodiscard]] RectPlacement Values() const;
    void SetLineAxis(std::optional<int> axis);

    bool forUpright;
    std::optional<Anchors> anchor;
    std::optional<Vector2> pivot;
    std::optional<Vector2> pos;
    std::optional<Vector2> size;
    std::optional<Insets> margin;
    bool turn = false; ///< A row on the object becomes a column, and a column a row.

    std::optional<RectPlacement> own; ///< The rectangle's own values, kept while the other ones are in place.
    std::optional<int> ownLineAxis;
    std::optional<bool> turned; ///< Whether the other values are in place; none before the first look.
};

/// The rectangle's values while the screen is taller than wide.
class UprightRect final : public OrientedRect {
public:
    UprightRect() : OrientedRect(true) {}
};

/// The rectangle's values while the screen is wider than tall.
class SidewaysRect final : public OrientedRect {
public:
    SidewaysRect() : OrientedRect(false) {}
};

} // namespace Engine
