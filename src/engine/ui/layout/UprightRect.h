#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Gives its object's rectangle other values while the screen is taller than wide, so that a window laid out
/// side by side on a landscape screen can stack its parts on an upright one. What it leaves unset keeps the
/// rectangle's own value, which comes back when the screen turns wide again. A layout that places the
/// rectangle undoes its position, so give such a rectangle only a size.
class UprightRect final : public RectComponent {
public:
    static void Describe(Class<UprightRect>& type);

private:
    struct Values {
        std::optional<Anchors> anchor;
        std::optional<Vector2> pivot;
        std::optional<Vector2> pos;
        std::optional<Vector2> size;
    };

    void OnEnable() override;
    void OnFrame() override;
    void Apply();
    void Put(const Values& values);

    std::optional<Anchors> anchor;
    std::optional<Vector2> pivot;
    std::optional<Vector2> pos;
    std::optional<Vector2> size;

    std::optional<Values> wide;  ///< The rectangle's own values, kept while the upright ones are in place.
    std::optional<bool> upright; ///< What the values in place are for; none before the first look.
};

} // namespace Engine
