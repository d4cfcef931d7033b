/*
 * Turns script words into touches, mouse moves, clicks and keys that are fed to the app through
 * InputFeed, with frames stepped in between so that the app sees each change. Touch gestures all
 * go through Swipe, whether they come from `tap`, `hold`, `drag`, `monkey` or `leave`. The last
 * two choose their points from Tappables or at random, each with a random stream of its own that
 * is seeded from the app's options. The values at the end read back what the screen shows.
 */
#include "drive/Targets.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <set>

namespace Drive {

using namespace Engine;

namespace {

// Touch gestures share this one finger, so each must lift it before the next begins; Swipe does
// both.
constexpr int Finger = 0;

/// Takes one frame more than `frames`, for the release.
void Swipe(const Driver& driver, Vector2 from, Vector2 to, int frames) {
    // The finger goes down at `from` and gets a frame there before it moves. With 3 frames it is
    // then at 1/2 and 2/2 of the way, so it has arrived before it is lifted. The divisor cannot be
    // zero, as the loop runs only from 2 frames up. With 0 or 1 the finger is down for a single
    // frame.
    InputFeed::TouchDown(Finger, from);
    driver.StepFrames();
    for (int frame = 1; frame < frames; ++frame) {
        if (from != to) {
            InputFeed::TouchMove(Finger,
                                 Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames - 1)));
        }
        driver.StepFrames();
    }
    InputFeed::TouchUp(Finger, to);
    driver.StepFrames();
}

void Click(const Driver& driver, Vector2 point, const std::string& buttonName) {
    const auto named = ParseEnum<PointerButton>(buttonName);
    // A button may be given by name or by number. What is neither becomes -1 and fails the range
    // check, as does a number too large.
    const int button = named ? static_cast<int>(*named) : ParseInt(buttonName).value_or(-1);
    if (button < 0 || button >= Input::ButtonCount) {
        throw std::runtime_error(Format("'{0}' is no button; use left, right or middle", buttonName));
    }
    // The pointer gets a frame at its new place before the button goes down, then one frame held
    // and one released: three frames for a click.
    InputFeed::MoveMouse(point);
    driver.StepFrames();
    for (const bool held : {true, false}) {
        InputFeed::SetButton(button, held);
        driver.StepFrames();
    }
}

void Tap(const Driver& driver, const Arguments& words) {
    const Vector2 point = PressPoint(driver, words[0]);
    // A named button makes this a mouse click; without one it is a touch.
    if (words.size() > 1) {
        Click(driver, point, words[1]);
    } else {
        Swipe(driver, point, point, 1);
    }
}

void PressKey(const Driver& driver, const Arguments& words) {
    const std::optional<KeyCode> key = ParseEnum<KeyCode>(words[0]);
    if (!key) {
        throw std::runtime_error(Format("there is no key '{0}'; see engine/input/KeyCode.h", words[0]));
    }
    InputFeed::SetKey(*key, true);
    // Holds the key for at least one frame, even when the seconds round to none: press and release
    // would otherwise be fed with no frame between them.
    driver.StepFrames(words.size() > 1 ? std::max(1, Driver::Frames(words[1])) : 1);
    InputFeed::SetKey(*key, false);
    driver.StepFrames();
}

void MonkeyOnce(const Driver& driver, Random::Stream& random) {
    constexpr float AimedShare = 0.7F;
    constexpr float TapShare = 0.7F;
    constexpr float HoldShare = 0.1F;
    constexpr int LongestGesture = 20; // Frames, as is the next.
    constexpr int LongestPause = 8;
    // One pixel is taken off the screen's size so that a value near 1 stays on the screen. The
    // braces fix the order of the two draws, x before y, which a seed needs to give the same
    // points again.
    const auto anywhere = [&] { return Vector2{random.Value(), random.Value()} * (ScreenPixels() - 1.0F); };

    const std::vector<Tappable> tappables = Tappables();
    // About 70% of the gestures start on something tappable, the rest anywhere. The index is drawn
    // with the size as its upper bound, which relies on Range leaving that bound out.
    const Vector2 from =
        !tappables.empty() && random.Value() < AimedShare
            ? tappables[static_cast<std::size_t>(random.Range(0, static_cast<int>(tappables.size())))].point
            : anywhere();
    // One draw settles the kind: below 0.7 is a tap, from there to 0.8 a hold in place, and above
    // that a drag to a second point. Adding, dropping or reordering draws in this function changes
    // what an existing seed plays.
    const float kind = random.Value();
    const Vector2 to = kind < TapShare + HoldShare ? from : anywhere();
    Swipe(driver, from, to, kind < TapShare ? 1 : random.Range(2, LongestGesture));
    driver.StepFrames(random.Range(0, LongestPause));
}

/// Taps until one of the targets can be pressed, ways out first, as a player who wants back would. Throws,
/// naming what could be tapped, when that takes longer than `seconds`: a screen that cannot be left.
void Leave(const Driver& driver, Random::Stream& random, const std::string& seconds,
           const Arguments& targets) {
    constexpr float WayOutShare = 0.8F;
    constexpr int Pause = 6; // Frames, for a window to close or open.
    const auto reached = [&] {
        return std::ranges::any_of(targets, [&](const std::string& target) {
            return std::ranges::any_of(driver.FindAll(target),
                                       [](SceneObject* object) { return PressPoint(*object).has_value(); });
        });
    };
    // The limit is counted in app frames. It is tested only after `reached`, so a target that can
    // be pressed already ends the command without a tap, even with 0 seconds. A round takes 8
    // frames, 2 for the tap and 6 for the pause: 2 seconds are 60 frames and allow eight taps.
    const auto end = Time::Frame() + static_cast<std::uint64_t>(Driver::Frames(seconds));
    while (!reached()) {
        const std::vector<Tappable> tappables = Tappables();
        if (Time::Frame() >= end) {
            std::string listed;
            for (const Tappable& tappable : tappables) {
                listed += "\n  " + tappable.object->Path();
            }
            throw std::runtime_error(Format("'{0}' was not reached in {1} seconds; what could be tapped:{2}",
                                            Join(targets, "' or '"), seconds,
                                            listed.empty() ? " nothing" : listed));
        }
        std::vector<Tappable> ways;
        std::ranges::copy_if(tappables, std::back_inserter(ways),
                             [](const Tappable& tappable) { return LooksLikeAWayOut(*tappable.object); });
        // One round in five ignores the preference and picks from everything tappable, so that a
        // way out that leads nowhere is not the only thing tried. When nothing is tappable, the
        // tap lands anywhere on the screen.
        const std::vector<Tappable>& choice =
            !ways.empty() && random.Value() < WayOutShare ? ways : tappables;
        const Vector2 point =
            choice.empty()
                ? Vector2{random.Value(), random.Value()} * (ScreenPixels() - 1.0F)
                : choice[static_cast<std::size_t>(random.Range(0, static_cast<int>(choice.size())))].point;
        Swipe(driver, point, point, 1);
        driver.StepFrames(Pause);
    }
}

std::string ReadText(const Driver& driver, const std::string& path) {
    const std::vector<SceneObject*> named = driver.FindAll(path);
    const auto visible =
        std::ranges::find_if(named, [](const SceneObject* object) { return IsVisible(*object); });
    // When none is visible, Find chooses the first active one or throws that there is none.
    const SceneObject& object = visible != named.end() ? **visible : driver.Find(path);
    // The input's own text comes before that of a Text at or below the object.
    if (const auto* input = object.GetComponent<TextInput>()) {
        return input->GetText();
    }
    const auto* text = object.GetComponentInChildren<Text>();
    return text ? text->GetText() : throw std::runtime_error(Format("'{0}' has no text", object.Path()));
}

} // namespace

// The name's words are compared, so that "ResultOkButton" is one and "BookButton" is not.
bool LooksLikeAWayOut(const SceneObject& object) {
    static const std::set<std::string, std::less<>> ways = {"close", "back",   "exit",     "leave", "home",
                                                            "ok",    "cancel", "continue", "skip",  "collect",
                                                            "claim", "resume", "later",    "no",    "done"};
    std::string word;
    // The space added at the end closes the last word, which would otherwise not be compared. In
    // "ResultOkButton" the B closes "ok", which is in the set; "BookButton" gives only "book" and
    // "button".
    for (const char letter : object.Name() + ' ') {
        if (std::isupper(static_cast<unsigned char>(letter)) ||
            !std::isalpha(static_cast<unsigned char>(letter))) {
            if (ways.contains(word)) {
                return true;
            }
            word.clear();
        }
        if (std::isalpha(static_cast<unsigned char>(letter))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
    }
    return false;
}

void TapAt(const Driver& driver, Vector2 point) {
    Swipe(driver, point, point, 1);
}

void AddInputCommands(Driver& driver) {
    driver.AddCommand("tap", "TARGET [BUTTON]", [&](const Arguments& words) { Tap(driver, words); });
    driver.AddCommand("hold", "TARGET SECONDS", [&](const Arguments& words) {
        const Vector2 point = PressPoint(driver, words[0]);
        Swipe(driver, point, point, Driver::Frames(words[1]));
    });
    driver.AddCommand("drag", "TARGET TARGET SECONDS", [&](const Arguments& words) {
        const Vector2 from = PressPoint(driver, words[0]);
        // Two frames are the fewest in which Swipe moves the finger at all; with one it would go
        // down and up without a move between.
        Swipe(driver, from, ReleasePoint(driver, words[1]), std::max(2, Driver::Frames(words[2])));
    });
    driver.AddCommand("point", "TARGET", [&](const Arguments& words) {
        InputFeed::MoveMouse(ReleasePoint(driver, words[0]));
        driver.StepFrames();
    });
    driver.AddCommand("key", "NAME [SECONDS]", [&](const Arguments& words) { PressKey(driver, words); });
    driver.AddCommand("type", "TEXT", [&](const Arguments& words) {
        InputFeed::Type(words[0]);
        driver.StepFrames();
    });
    driver.AddCommand("monkey", "SECONDS",
                      [&driver, random = Random::Stream(driver.Options().seed.value_or(0))](
                          const Arguments& words) mutable {
                          (void)driver.GetApp();
                          const auto end =
                              Time::Frame() + static_cast<std::uint64_t>(Driver::Frames(words[0]));
                          // The time is checked between gestures only, so the last one may run
                          // past the end.
                          while (Time::Frame() < end) {
                              MonkeyOnce(driver, random);
                          }
                      });
    driver.AddCommand("leave", "SECONDS TARGET [TARGET] [TARGET]",
                      [&driver, random = Random::Stream(driver.Options().seed.value_or(0) + 1)](
                          const Arguments& words) mutable {
                          Leave(driver, random, words[0], {words.begin() + 1, words.end()});
                      });
    driver.AddCommand("controls", "", [&](const Arguments&) {
        (void)driver.GetApp();
        for (const Tappable& tappable : Tappables()) {
            std::cout << tappable.object->Path() << '\n';
        }
        std::cout << std::flush;
    });

    driver.AddValue("text:", [&](const std::string& path) { return ReadText(driver, path); });
    driver.AddValue("visible:", [&](const std::string& path) {
        // An object that does not exist reads as "0", where `text:` would throw.
        return std::ranges::any_of(driver.FindAll(path),
                                   [](const SceneObject* object) { return IsVisible(*object); })
                   ? "1"
                   : "0";
    });
}

} // namespace Drive
