// Translates SDL's events.

#include "engine/core/OrderedMap.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"

#include <SDL.h>

namespace Engine {

namespace {

// The tests run from the exact to the general: first the table, then characters, then function
// keys, and last the key's place on the keyboard. The table has to cover keys such as the arrows,
// because SDL numbers them far above the characters. A key that no test knows becomes None.
KeyCode ToKeyCode(const SDL_Keysym& key) {
    using enum KeyCode;
    static const OrderedMap<SDL_Keycode, KeyCode> named{{SDLK_UP, UpArrow},
                                                        {SDLK_DOWN, DownArrow},
                                                        {SDLK_LEFT, LeftArrow},
                                                        {SDLK_RIGHT, RightArrow},
                                                        {SDLK_INSERT, Insert},
                                                        {SDLK_HOME, Home},
                                                        {SDLK_END, End},
                                                        {SDLK_PAGEUP, PageUp},
                                                        {SDLK_PAGEDOWN, PageDown},
                                                        {SDLK_LSHIFT, LeftShift},
                                                        {SDLK_RSHIFT, RightShift},
                                                        {SDLK_LCTRL, LeftControl},
                                                        {SDLK_RCTRL, RightControl},
                                                        {SDLK_LALT, LeftAlt},
                                                        {SDLK_RALT, RightAlt},
                                                        {SDLK_KP_ENTER, Return},
                                                        {SDLK_AC_BACK, Escape}};
    const auto after = [](KeyCode first, int steps) {
        return static_cast<KeyCode>(static_cast<int>(first) + steps);
    };
    if (const KeyCode* found = named.Find(key.sym)) {
        return *found;
    }
    // SDL's codes up to SDLK_DELETE (127) are ASCII, and the cast relies on KeyCode using the same
    // numbers there: SDLK_a is 97 and becomes KeyCode 97.
    if (key.sym >= 0 && key.sym <= SDLK_DELETE) {
        return static_cast<KeyCode>(key.sym);
    }
    // F1 to F12 must be consecutive in both enums: SDLK_F3 is two steps after SDLK_F1, so it
    // becomes F1 + 2.
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) {
        return after(F1, key.sym - SDLK_F1);
    }
    // On a Cyrillic keyboard a letter's key goes by its place.
    const bool isLetter = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    // The key in Q's place types a letter with code 1081 on a Russian layout, which passes all the
    // tests above. Its scancode is 16 after SDL_SCANCODE_A, so it still becomes A + 16, which is
    // Q.
    return isLetter ? after(A, key.scancode - SDL_SCANCODE_A) : None;
}

// SDL counts the middle button as 2 and the right one as 3, while InputFeed gets 1 for right and 2
// for middle. Other buttons give -1, which is passed on to SetButton.
int ToButton(int button) {
    return button == SDL_BUTTON_LEFT
               ? 0
               : (button == SDL_BUTTON_RIGHT ? 1 : (button == SDL_BUTTON_MIDDLE ? 2 : -1));
}

/// `pixels` is the window's size as it is drawn, and `points` as the desktop counts it.
void HandleInputEvent(const SDL_Event& event, Vector2 pixels, Vector2 points) {
    // SDL measures down from the top and the result measures up from the bottom: (0.25, 0.25) in
    // 800 by 600 pixels becomes (200, 450).
    const auto atFraction = [&](Vector2 fromTopLeft) {
        return Vector2(fromTopLeft.x, 1 - fromTopLeft.y) * pixels;
    };
    // The half aims at the middle of a point. With 300 points on 600 pixels, y = 0 gives 599;
    // without the half it would give 600, which is the window's very edge.
    const auto atPoint = [&](int x, int y) { return atFraction((Vector2(x, y) + 0.5F) / points); };
    // SDL already gives a finger's position as fractions of the window, so `points` plays no part
    // here.
    const auto feedFinger = [&](auto feed) {
        feed(static_cast<int>(event.tfinger.fingerId), atFraction({event.tfinger.x, event.tfinger.y}));
    };
    switch (event.type) {
    case SDL_MOUSEMOTION: InputFeed::MoveMouse(atPoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The position is updated before the button, so that a click counts where it happened even
        // if no motion event came first.
        InputFeed::MoveMouse(atPoint(event.button.x, event.button.y));
        InputFeed::SetButton(ToButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL: InputFeed::Scroll(event.wheel.preciseY); break;
    case SDL_FINGERDOWN: feedFinger(InputFeed::TouchDown); break;
    case SDL_FINGERMOTION: feedFinger(InputFeed::TouchMove); break;
    case SDL_FINGERUP: feedFinger(InputFeed::TouchUp); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: InputFeed::SetKey(ToKeyCode(event.key.keysym), event.type == SDL_KEYDOWN); break;
    case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
    default: break;
    }
}

} // namespace

bool Window::HandleAppEvent(const SDL_Event& event, App& app) {
    if (event.type == SDL_QUIT) {
        app.Quit();
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
        app.SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
        // True on the way back to the foreground, when the picture must be drawn again, and false
        // on the way out.
        return !app.IsPaused();
    }
    if (event.type != SDL_WINDOWEVENT) {
        return false;
    }
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused = everFocused = true;
        app.SetFocused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused = false;
        // The keys and buttons may be let go while another window has the focus, so they are
        // released here.
        InputFeed::ReleaseAll();
        app.SetFocused(false);
        break;
    case SDL_WINDOWEVENT_HIDDEN: hidden = true; break;
    case SDL_WINDOWEVENT_MINIMIZED: app.SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: app.SetPaused(false); return true;
    case SDL_WINDOWEVENT_SHOWN: hidden = false; return true;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return true;
    default: break;
    }
    return false;
}

bool Window::PumpEvents(App& app) {
    bool lost = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        glm::ivec2 points;
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        const ScreenSize pixels = Size();
        // The call stands to the left of ||, so that it runs for each event; the other way round,
        // events after the first loss would be skipped.
        lost = HandleAppEvent(event, app) || lost;
        // Each event goes through both handlers, and each handler passes over the types that it
        // does not know. A window size of 0 is raised to 1 because atPoint divides by it.
        HandleInputEvent(event, {pixels.width, pixels.height}, glm::max(points, 1));
    }
    // Done after the loop, and also when there was no event, so that the app gets the size that
    // the last resize left.
    app.SetScreenSize(Size());
    return lost;
}

} // namespace Engine
