#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// What its object asks of the layout that it is in, while enabled.
class LayoutElement final : public RectComponent {
public:
    static void Describe(Class<LayoutElement>& type);

    /// Negative on an axis where it asks for nothing.
    [[nodiscard]] Vector2 PreferredSize() const { return preferredSize; }
    void SetPreferredSize(Vector2 value);
    /// Its share of the room that is left over in a row or a column.
    [[nodiscard]] float Growth() const { return growth; }
    /// The layout leaves it alone.
    [[nodiscard]] bool IsIgnored() const { return ignored; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void MarkLayout() const;

    Vector2 preferredSize{-1, -1};
    float growth = 0;
    bool ignored = false;
};

} // namespace Engine
