#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

enum class FitAxes { none, width, height, both };

/// Sizes its rectangle to the layout, or else the text or image, on the same object.
class ContentFitter final : public RectComponent {
public:
    static void Describe(Class<ContentFitter>& type);

    /// None along an axis that it leaves alone.
    [[nodiscard]] std::optional<float> FittedSize(int axis) const;

private:
    void OnEnable() override;

    FitAxes axes = FitAxes::both;
    Vector2 minSize;
    Vector2 maxSize{Infinity, Infinity};
};

} // namespace Engine
