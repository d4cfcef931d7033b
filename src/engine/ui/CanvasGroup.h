#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades, locks or lets the pointer through everything in its object's subtree.
class CanvasGroup final : public Component {
public:
    static void Describe(Class<CanvasGroup>& type);

    [[nodiscard]] float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// False switches off the controls inside, which still stop the pointer.
    [[nodiscard]] bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    [[nodiscard]] bool TakesHits() const { return takesHits; }
    void SetTakesHits(bool value) { takesHits = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool takesHits = true;
};

} // namespace Engine
