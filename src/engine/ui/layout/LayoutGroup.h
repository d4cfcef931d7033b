#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Places its object's active children, at the end of a frame in which they or their sizes have changed. A
/// child that is merely moved stays where it was put until then.
class LayoutGroup : public RectComponent {
public:
    static void Describe(Class<LayoutGroup>& type);

    [[nodiscard]] Insets Padding() const { return padding; }

    /// The extent along an axis that holds all children.
    [[nodiscard]] virtual float PreferredSize(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

protected:
    void OnEnable() override;
    void OnChildrenChanged() override;

    [[nodiscard]] std::vector<RectTransform*> Items() const;
    /// The length inside the padding.
    [[nodiscard]] float Room(int axis) const;
    /// How far from the left or the top the alignment puts something of that length.
    [[nodiscard]] float AlignedStart(int axis, float length) const;
    /// `distance` runs from the left or the top, inside the padding.
    void Put(RectTransform& item, int axis, float distance, float length) const;

private:
    Insets padding;
    Anchors alignment;
};

} // namespace Engine
