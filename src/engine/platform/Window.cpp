/*
 * Opens an SDL window with an OpenGL ES 3.0 context, either visible and sized to the desktop or
 * hidden for drawing without a display. Video starts SDL first, since the window, context and
 * cursor all depend on it; Open then makes the window and its context. After that, Present is the
 * step for each frame: it shows what was drawn and brings the cursor and text input in line with
 * what the game wants.
 */
#include "engine/platform/Window.h"

#include "engine/core/Format.h"
#include "engine/input/Input.h"

#include <SDL.h>

namespace Engine {

namespace {

constexpr int SmallestSide = 240;
/// Leaves room for the title bar and the desktop's own panels.
constexpr float ShareOfDesktop = 0.88F;

// Scales a Full HD shape down, never up, until both sides fit in the allowed share of the desktop.
// On 1280x720, landscape has 1126.4x633.6 to fill and gives 1126x634; portrait is bound by the
// height and gives 356x634.
ScreenSize FittingSize(bool landscape) {
    Vector2 size = landscape ? Vector2(1920, 1080) : Vector2(1080, 1920);
    // These bounds stand in when SDL cannot tell the display's.
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vector2 room = Vector2(desktop.w, desktop.h) * ShareOfDesktop / size;
    size *= std::min({room.x, room.y, 1.0F});
    return {RoundToInt(size.x), RoundToInt(size.y)};
}

// True when SDL itself settled on a driver that shows nothing; one named in the environment is
// taken as intended. SDL's video must be running, as the driver's name is null before that.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
}

} // namespace

Window::Video::Video(bool offscreen) {
    // Leaves SIGINT and SIGTERM to the process; SDL would otherwise turn them into quit events. It
    // has to be set before SDL starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A finger and the mouse each reach the pointer once, not again in the other's disguise.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (offscreen) {
        // Without the override priority, an SDL_VIDEODRIVER in the environment would win over
        // this.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(Format("There is no display to open a window on ({0}).", SDL_GetError()));
    }
}

Window::Video::~Video() {
    // Ends all of SDL, not just video, so the window, context and cursor must be gone by then.
    SDL_Quit();
}

Window::Window(Offscreen /*tag*/)
    : video(true), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext),
      cursorImage(nullptr, SDL_FreeCursor) {
    Open({1, 1}, SDL_WINDOW_HIDDEN, false);
}

Window::Window(const App& app)
    : video(false), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext),
      cursorImage(nullptr, SDL_FreeCursor), landscape(app.IsLandscape()) {
    if (FellBackToNoDisplay()) {
        throw std::runtime_error("There is no display to open a window on. Start the game from a desktop, or "
                                 "use warloom-drive, which needs none.");
    }
    const AppOptions& options = app.Options();
    Open(options.size.value_or(FittingSize(landscape)),
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
             (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0),
         true);
    SDL_SetWindowMinimumSize(window.get(), SmallestSide, SmallestSide);
    // Waits for the display's refresh on a swap. This applies to the current context, which Open
    // has just created.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

void Window::Open(ScreenSize size, std::uint32_t flags, bool multisampled) {
    // SDL reads these attributes when it creates the window and context, so they must come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisampled ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisampled ? 4 : 0);
    window.reset(SDL_CreateWindow("Warloom", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, flags | SDL_WINDOW_OPENGL));
    context.reset(window ? SDL_GL_CreateContext(window.get()) : nullptr);
    if (!context && multisampled) {
        // Tries once more without multisampling, with a new window, as the pixel format is fixed
        // at creation. The second call passes false, so it cannot recurse again.
        Open(size, flags, false);
    } else if (!context) {
        throw std::runtime_error(
            Format("OpenGL ES 3.0 is not available ({0}). Install or update the graphics "
                   "driver; on Debian, libgles2, libegl1 and libgl1-mesa-dri.",
                   SDL_GetError()));
    }
}

void Window::Orient(const App& app) {
    // The new orientation is stored even if a chosen size or fullscreen then keeps the window as
    // it is.
    const bool turned = std::exchange(landscape, app.IsLandscape()) != app.IsLandscape();
    if (turned && !app.Options().size && !app.Options().fullscreen) {
        const ScreenSize size = FittingSize(landscape);
        SDL_SetWindowSize(window.get(), size.width, size.height);
        SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

// In pixels, which on a high-density display outnumber the units that the window was sized in. At
// least 1 each way, so that a caller can divide by it.
ScreenSize Window::Size() const {
    ScreenSize size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

void Window::Present(bool drawn) {
    if (drawn) {
        SDL_GL_SwapWindow(window.get());
    }
    if (cursor != Cursor::Current()) {
        ShowCursor(Cursor::Current());
    }
    // Acts on a difference only, so text input is not restarted at every frame.
    if (Input::IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

void Window::ShowCursor(const Cursor& wanted) {
    // Stored before the picture is checked, so that one that cannot be used is not tried again at
    // every Present.
    cursor = wanted;
    cursorImage.reset(); // Back to the system's arrow.
    const Texture* picture = wanted.picture;
    if (!picture || picture->Format() != PixelFormat::rgba) {
        return;
    }
    // The surface borrows these bytes without copying them, so they must outlive it.
    std::vector<std::uint8_t> pixels = picture->PixelsFromTop();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture->Width(), picture->Height(), 32,
                                           4 * picture->Width(), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // SDL refuses a hot spot outside the picture: at 32x32, one at (40, 5) becomes (31, 5).
    const glm::ivec2 hotSpot = glm::clamp(wanted.hotSpot, Vector2(), picture->Size() - 1.0F);
    cursorImage.reset(SDL_CreateColorCursor(surface.get(), hotSpot.x, hotSpot.y));
    SDL_SetCursor(cursorImage.get());
}

} // namespace Engine
