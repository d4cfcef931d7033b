#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Keeps a full-screen rectangle clear of the device's notches and rounded corners.
class SafeArea final : public RectComponent {
public:
    static void Describe(Class<SafeArea>& type);

    /// For the platform: the pixels along each edge of the screen that may be hidden.
    static void SetScreenInsets(Insets pixels);

private:
    void OnEnable() override;
    void OnFrame() override;

    void Apply();

    bool horizontal = true;
    bool vertical = true;
};

} // namespace Engine
