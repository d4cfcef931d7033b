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
            timer->init(false, false);
        }
    }
}

void TimerController::OnFrame() {
    for (const std::string& title : titles()) { // A copy: an end action may add and remove timers.
        if (Timer* timer = find(title)) {
            timer->updateTimer();
        }
    }
}

std::vector<std::string> TimerController::titles() {
    std::vector<std::string> all;
    for (const auto& [title, timer] : *timers) {
        all.push_back(title);
    }
    return all;
}

Timer* TimerController::find(std::string_view title) {
    const Ref<Timer>* timer = timers->Find(title);
    return timer ? timer->Get() : nullptr;
}

void TimerController::add(Timer& timer) {
    if (find(timer.title)) {
        throw std::invalid_argument(Format("A timer '{0}' is registered already", timer.title));
    }
    timers->Set(timer.title, &timer);
}

void TimerController::Remove(Timer& timer) {
    timers->Erase(timer.title);
    Engine::Destroy(&timer);
}

Timer& TimerController::CreateAndStart(const std::string& id, int duration, int firstDuration,
                                       EndAction action) {
    Log::Info("Timer CreateAndStart: " + id);
    Timer& timer = find(id) ? *find(id) : Create(id, duration, std::move(action));
    timer.firstDuration = firstDuration;
    timer.duration = duration;
    timer.startTimer();
    return timer;
}

Timer& TimerController::CreateAndInit(const std::string& id, int duration, EndAction action) {
    Timer& timer = find(id) ? *find(id) : Create(id, duration, std::move(action));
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
    return Create(id, Engine::ToInt(std::ceil(span.TotalSeconds())));
}

SceneObject& TimerController::Container() {
    if (!*container) {
        container = &Engine::CreateObject("TimerContainer");
        Engine::Scene::KeepAcrossLoads(**container);
    }
    return **container;
}

} // namespace Game
