/*
 * Keeps the timers in a static map by title and ticks them once a frame. Timers come from the
 * scene's list through awakeCustom or are made in code by the Create methods, which put them on
 * one container object that outlives scenes. Both ways end in add, which refuses a title held by a
 * living timer. CreateAndStart begins a countdown anew, while CreateAndInit goes on with the
 * stored one.
 */
#include "game/app/timers/TimerController.h"

namespace Game {

void TimerController::Describe(Engine::Class<TimerController>& type) {
    type.Field("timersList", &TimerController::timersList);
    type.Action("awakeCustom", &TimerController::awakeCustom);
}

void TimerController::awakeCustom() const {
    for (const Ref<Timer>& timer : timersList) {
        add(*timer);
    }
    for (const auto& [title, timer] : *timers) {
        if (timer) {
            // No end action may run inside this loop, as it could change the map being walked;
            // with endForce false it waits for the next frame.
            timer->init(false, false);
        }
    }
}

void TimerController::OnFrame() {
    // A copy of the titles, as an end action may add and remove timers. Its texts are kept and overwritten,
    // so that a frame allocates nothing.
    std::size_t count = 0;
    for (const auto& [title, timer] : *timers) {
        if (count == walked.size()) {
            walked.emplace_back();
        }
        walked[count++] = title;
    }
    // Stops at `count`, not at the size of `walked`, which may still hold titles from a frame with
    // more timers.
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up anew each time, since an earlier timer's end action may have removed this one.
        if (Timer* timer = find(walked[i])) {
            timer->updateTimer();
        }
    }
}

Timer* TimerController::find(std::string_view title) {
    const Ref<Timer>* timer = timers->Find(title);
    return timer ? timer->Get() : nullptr;
}

void TimerController::add(Timer& timer) {
    // A destroyed timer is not found, so its title can be taken again.
    if (find(timer.title)) {
        throw std::invalid_argument(Format("A timer '{0}' is registered already", timer.title));
    }
    timers->Set(timer.title, &timer);
}

void TimerController::Remove(Timer& timer) {
    // Erased first, while the timer's title can still be read.
    timers->Erase(timer.title);
    Engine::Destroy(&timer);
}

Timer& TimerController::CreateAndStart(const std::string& id, int duration, int firstDuration,
                                       EndAction action) {
    Log::Info("Timer CreateAndStart: " + id);
    Timer* found = find(id);
    Timer& timer = found ? *found : Create(id, duration, std::move(action));
    // Both durations are set before the start and also replace those of a timer found in the
    // registry.
    timer.firstDuration = firstDuration;
    timer.duration = duration;
    timer.startTimer();
    return timer;
}

Timer& TimerController::CreateAndInit(const std::string& id, int duration, EndAction action) {
    Timer* found = find(id);
    Timer& timer = found ? *found : Create(id, duration, std::move(action));
    // A timer found keeps its own duration. One newly made has a firstDuration of 0, so with
    // nothing stored it is over at once and its end action runs in the next frame.
    timer.init(false, false);
    return timer;
}

Timer& TimerController::Create(const std::string& id, int duration, EndAction action) {
    auto& timer = Container().AddComponent<Timer>();
    timer.title = id;
    timer.duration = duration;
    if (action) {
        timer.actionEnd.Subscribe(&timer, std::move(action));
    }
    add(timer);
    return timer;
}

Timer& TimerController::Create(const std::string& id, Engine::TimeSpan span) {
    // Rounded up, so that the timer does not end early: 90.2 seconds become 91.
    return Create(id, Engine::ToInt(std::ceil(span.TotalSeconds())));
}

SceneObject& TimerController::Container() {
    // Made at first use, and made again if the object has been destroyed.
    if (!*container) {
        container = &Engine::CreateObject("TimerContainer");
        Engine::Scene::KeepAcrossLoads(**container);
    }
    return **container;
}

} // namespace Game
