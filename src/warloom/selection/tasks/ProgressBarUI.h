#pragma once

#include "warloom/Forward.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Warloom {

/// A bar that fills from the left by widening an image whose pivot is its centre. It is a field of its owner,
/// and does nothing after a failed Init.
class ProgressBarUI {
public:
    static void Describe(Engine::Class<ProgressBarUI>& type);

    void Init(IGameManager& gameMgr);
    void Toggle(bool enable);
    /// Clamped to 0..1.
    void Update(float progress);

private:
    Ref<Engine::RectTransform> fullBar;
    Ref<Engine::RectTransform> emptyBar; ///< The background, if any.

    Ref<Engine::Image> barImage;
    Ref<Engine::Image> emptyImage;
    float imageFullLength = 0;
    Vector3 imageFullLocalPosition;
};

} // namespace Warloom
