#pragma once

#include "game/app/timers/Timer.h"

namespace Game {

/// The registry of timers by title. Exactly one must be active, since it ticks them all.
class TimerController final : public Engine::Component {
public:
    using EndAction = std::function<void()>;

    static void Describe(Engine::Class<TimerController>& type);

    /// Registers the scene's timers and takes up all stored countdowns. The game root does not call it.
    void awakeCustom() const;

    /// Null for a title that is not registered, or whose timer is destroyed.
    [[nodiscard]] static Timer* find(std::string_view title);
    /// Throws when the title is taken.
    static void add(Timer& timer);
    /// Unregisters and destroys it.
    static void Remove(Timer& timer);

    // The first two use the registered timer if there is one, which then keeps its end action.
    static Timer& CreateAndStart(const std::string& id, int duration, int firstDuration,
                                 EndAction action = {});
    static Timer& CreateAndInit(const std::string& id, int duration, EndAction action = {});
    static Timer& Create(const std::string& id, int duration, EndAction action = {});
    static Timer& Create(const std::string& id, Engine::TimeSpan span);
    static Timer& Create(const std::string& id, Engine::DateTime end) {
        return Create(id, end - Engine::Time::Utc());
    }

    /// Holds the timers that are made in code, across scene changes.
    [[nodiscard]] static SceneObject& Container();

private:
    void OnFrame() override;

    static inline AppStatic<Engine::OrderedMap<std::string, Ref<Timer>>> timers;
    static inline Instance<SceneObject> container;

    std::vector<Ref<Timer>> timersList;
    std::vector<std::string> walked;
};

} // namespace Game
