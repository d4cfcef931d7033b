#pragma once

#include "game/Forward.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Game {

/// A countdown by the wall clock, whose start is stored under its title so that it goes on while the app is
/// closed. It ticks only while it is registered with the TimerController.
class Timer final : public Engine::Component {
public:
    static void Describe(Engine::Class<Timer>& type);

    /// With `set` it begins a countdown; otherwise it takes up the stored one. If that is over, the end
    /// action runs in the next frame and the timer is then stopped, unless that action started it again; with
    /// `endForce` it runs at once, without the stop.
    void init(bool set, bool endForce);
    void startTimer();
    /// A countdown that ends here deliberately stays stored, and so ends once more at the next start.
    void updateTimer();
    /// Forgets the countdown. The timer "ChipsSale" deliberately cannot be stopped.
    void stop();

    [[nodiscard]] double secondsLeftFromStart() const;
    /// "2d 3h ", "1h 5m", "5m 3s", " 42s": the blanks are deliberate.
    [[nodiscard]] static std::string getTimeStr(Engine::TimeSpan span);
    /// The same, but whole days without hours get the seconds too.
    [[nodiscard]] static std::string TimeSpanToStr(Engine::TimeSpan span);

    std::string title;
    int firstDuration = 0; ///< Seconds of the very first countdown.
    int duration = 0;      ///< Seconds.
    bool onlyDate = false; ///< A countdown begins at the last midnight, UTC.
    bool startOnInit = true;
    Engine::CallbackList<> actionEnd;

    Engine::DateTime start; ///< UTC. The latest date stands for "not yet".
    Engine::TimeSpan timer; ///< What was left at the last tick.
    bool ticking = false;

    Ref<Engine::Button> button; ///< Usable only while it is not ticking.
    Ref<Engine::Text> timerText;
    Ref<Engine::Text> timerAdditionalText;
    std::string timerAdditionalStr; ///< Stands before the time in that text.
    bool DebugTimerEnabled = false; ///< Ends the countdown at its next tick.

private:
    void OnFrame() override;

    [[nodiscard]] std::string key() const { return title + "Timer"; }
    [[nodiscard]] Engine::DateTime newStart(bool set) const;
    /// The latest start that a countdown can have now.
    [[nodiscard]] Engine::DateTime latestStart() const;
    static Routine endRoutine(Ref<Timer> ended);
};

} // namespace Game
