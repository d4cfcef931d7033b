#pragma once

#include "engine/app/App.h"
#include "engine/input/Cursor.h"

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace Engine {

/// A window of the desktop, or a phone's screen, with a current OpenGL ES 3 context. One at a time. Both
/// constructors throw a std::runtime_error that tells the user what is missing.
class Window {
public:
    struct Offscreen {};

    /// In the size that the app's options ask for, or else in its scene's orientation and fitting the
    /// desktop.
    explicit Window(const App& app);
    /// Only a context, which needs no display.
    explicit Window(Offscreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// After a change of scene: turns the window if the scene has the other orientation.
    void Orient(const App& app);
    /// In pixels, of which a dense screen has more than the desktop counts.
    [[nodiscard]] ScreenSize Size() const;

    /// Passes what has happened on to the app and to InputFeed. Answers whether the window may have lost its
    /// picture (it was uncovered, shown again or resized), which must then be drawn even if nothing changed.
    [[nodiscard]] bool PumpEvents(App& app);
    /// Whether the player has turned away from the window: it is hidden, or it had the focus and lost it. A
    /// phone's system stops an app then, and so does the loop; a window that was never given the focus, as on
    /// a bare X server, plays on.
    [[nodiscard]] bool IsAway() const { return hidden || (everFocused && !focused); }
    /// Shows the new picture if one was `drawn`; and the cursor, and the keyboard if text is being typed.
    void Present(bool drawn);

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Open(ScreenSize size, std::uint32_t flags, bool multisampled);
    /// Answers whether the window may have lost what it showed.
    bool HandleAppEvent(const SDL_Event& event, App& app);
    void ShowCursor(const Cursor& wanted);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> cursorImage;
    Cursor cursor;
    bool landscape = false;
    bool hidden = false;
    bool focused = false;
    bool everFocused = false;
};

} // namespace Engine
