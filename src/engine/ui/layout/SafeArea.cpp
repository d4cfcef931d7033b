/*
 * Turns the hidden pixels along the screen's edges into anchors, on enabling and then on every
 * frame, so a new screen size or new insets need no notification.
 */
#include "engine/ui/layout/SafeArea.h"

#include "engine/app/App.h"
#include "engine/content/Class.h"
#include "engine/core/AppStatic.h"

namespace Engine {

namespace {
AppStatic<Insets> screenInsets;
} // namespace

void SafeArea::Describe(Class<SafeArea>& type) {
    type.Base<Component>();
    type.Field("horizontal", &SafeArea::horizontal);
    type.Field("vertical", &SafeArea::vertical);
}

void SafeArea::SetScreenInsets(Insets pixels) {
    screenInsets = pixels;
}

void SafeArea::OnEnable() {
    Apply();
}

void SafeArea::OnFrame() {
    Apply();
}

void SafeArea::Apply() {
    const ScreenSize screen = App::Current().GetScreenSize();
    // A switched-off axis becomes 0 and so ignores its insets. On a screen 2000 wide, 100 hidden
    // pixels at the min side and 40 at the max side give anchors at 0.05 and 0.98. The lower bound
    // of 1 prevents a division by zero.
    const Vector2 perPixel =
        Vector2(horizontal, vertical) / glm::max(Vector2(screen.width, screen.height), 1.0F);
    GetRect().SetAnchors({screenInsets->min * perPixel, 1.0F - screenInsets->max * perPixel});
}

} // namespace Engine
