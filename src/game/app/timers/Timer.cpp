/*
 * Runs a countdown from a stored start, so the time left is always worked out from the clock and
 * not counted down. init chooses the start, stores it and decides whether the timer waits, ticks
 * or is already over. While it ticks, updateTimer refreshes `timer` and fires the end action, and
 * OnFrame shows that value in the texts and sets the button. stop deletes the stored start.
 */
#include "game/app/timers/Timer.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/l10n/L.h"
#include "game/app/timers/RoutineHost.h"
#include "game/app/util/Tools.h"

namespace Game {

using Engine::DateTime;
using Engine::Preferences;
using Engine::Time;
using Engine::TimeSpan;

void Timer::Describe(Engine::Class<Timer>& type) {
    type.Field("title", &Timer::title);
    type.Field("firstDuration", &Timer::firstDuration);
    type.Field("duration", &Timer::duration);
    type.Field("onlyDate", &Timer::onlyDate);
    type.Field("startOnInit", &Timer::startOnInit);
    type.Field("actionEnd", &Timer::actionEnd);
    type.Field("button", &Timer::button);
    type.Field("timerText", &Timer::timerText);
    type.Field("timerAdditionalText", &Timer::timerAdditionalText);
    type.Field("timerAdditionalStr", &Timer::timerAdditionalStr);
    type.Field("DebugTimerEnabled", &Timer::DebugTimerEnabled);
    type.Action("startTimer", &Timer::startTimer);
    type.Action("stop", &Timer::stop);
}

void Timer::init(bool set, bool endForce) {
    if (!Engine::Exists(this)) {
        return;
    }
    auto stored = set ? std::nullopt : DateTime::Parse(Preferences::Current().GetString(key()));
    if (stored && stored->Date() != DateTime::Max().Date() && *stored > latestStart()) {
        // Stored while the clock was ahead: taken as now, so that once the clock is put right the wait is the
        // countdown's own length and not the clock's error besides.
        Log::Warning(Format("The timer '{0}' began at {1}, later than now: it begins now instead.", title,
                            stored->ToText()));
        stored.reset();
        // Makes newStart give the present time and not the first countdown or the waiting state.
        set = true;
    }
    start = stored.value_or(newStart(set));
    if (!stored) {
        Preferences::Current().SetString(key(), start.ToText());
    }
    // Waiting is told by the date alone, whatever time of day was stored with it. It must be ruled
    // out before the seconds are looked at.
    const bool isWaiting = start.Date() == DateTime::Max().Date();
    const bool isOver = !isWaiting && secondsLeftFromStart() < 1;
    ticking = !isWaiting && !isOver;
    if (isOver && endForce) {
        actionEnd.Invoke();
    } else if (isOver) {
        // Run by the RoutineHost, so that it does not depend on this timer's own object being
        // active.
        RoutineHost::Instance().StartRoutine(endRoutine(this));
    }
}

DateTime Timer::newStart(bool set) const {
    if (set) {
        // With onlyDate a duration of 86400 begun at 18:00 UTC has 21600 seconds left, up to
        // midnight.
        return onlyDate ? Time::Utc().Date() : Time::Utc();
    }
    // Shifts the start so that firstDuration is what remains: with 60 and a duration of 300 it
    // lies 240 seconds back, and 300 - 240 leaves 60. A firstDuration of 0 is over at once.
    return startOnInit ? Time::Utc() + TimeSpan::FromSeconds(static_cast<double>(firstDuration) - duration)
                       : DateTime::Max();
}

// With a firstDuration of 300 and a duration of 60 newStart lies 240 seconds ahead, which init
// must not take for a clock error. The lower bound of 0 keeps the limit from falling before now.
DateTime Timer::latestStart() const {
    // A first countdown longer than the others begins ahead of now.
    return Time::Utc() + TimeSpan::FromSeconds(std::max(0.0, static_cast<double>(firstDuration) - duration));
}

Routine Timer::endRoutine(Ref<Timer> ended) {
    co_await Engine::NextFrame();
    // The reference is tested before and again after the action, as the timer may be destroyed
    // during the wait or by the action itself.
    if (ended) {
        ended->actionEnd.Invoke();
    }
    if (ended && !ended->ticking) { // The end action may have started it again.
        ended->stop();
    }
}

void Timer::startTimer() {
    Log::Info(Format("startTimer: {0} duration: {1}", title, duration));
    init(true, false);
}

void Timer::updateTimer() {
    if (!ticking) {
        return;
    }
    timer = DebugTimerEnabled ? TimeSpan() : TimeSpan::FromSeconds(secondsLeftFromStart());
    if (timer.TotalSeconds() < 1) {
        Log::Info(title + " timer end");
        // Cleared before the action runs, so that an action which starts the timer again is not
        // undone here.
        ticking = DebugTimerEnabled = false;
        actionEnd.Invoke();
    }
}

void Timer::stop() {
    if (title != "ChipsSale") {
        ticking = false;
        // With the start gone, the next init without `set` treats the timer as new and uses
        // firstDuration.
        Preferences::Current().Delete(key());
    }
}

double Timer::secondsLeftFromStart() const {
    // Falls below zero once the countdown is over; init and updateTimer both take less than one
    // second as the end.
    return (start - Time::Utc()).TotalSeconds() + duration;
}

std::string Timer::getTimeStr(TimeSpan span) {
    return span.Days() != 0 ? Tools::getTimeStrHead(span) : TimeSpanToStr(span);
}

std::string Timer::TimeSpanToStr(TimeSpan span) {
    return Tools::getTimeStrHead(span) +
           (span.Hours() != 0 ? "" : Format(" {0}{1}", span.Seconds(), L::s("s")));
}

void Timer::OnFrame() {
    // A clock that jumped past the end leaves the last tick below zero.
    const auto left = [this] { return getTimeStr(std::max(timer, TimeSpan())); };
    if (timerText && timerText->Object().IsActiveSelf()) {
        timerText->SetText(left());
    }
    if (timerAdditionalText && timerAdditionalText->Object().IsActiveSelf()) {
        timerAdditionalText->SetText(timerAdditionalStr + left());
    }
    // Equal values mean that the button is in the wrong state, so it is set on a change and not in
    // every frame.
    if (button && button->IsInteractable() == ticking) {
        button->SetInteractable(!ticking);
    }
}

} // namespace Game
