#pragma once

#include "game/Forward.h"

namespace Game {

/// The one way in which the player's state is written. Its owners read it themselves, mostly through
/// StoredInt.
class SaveController final : public Engine::Component {
public:
    static void Describe(Engine::Class<SaveController>& type);

    static void save(std::string_view key, int value);
    static void save(std::string_view key, float value);
    static void save(std::string_view key, std::string_view value);

    [[nodiscard]] static bool canSave() { return *waitTimer > 10; }
    /// Answers the restore prompt: writes whatever waits in the pools, and hides the prompt.
    void dontRestore();
    /// Logs which of some sample keys hold texts ("!") and which floats ("!vv").
    static void testRegex();

    // Values that wait to be restored.
    static inline AppStatic<Engine::OrderedMap<std::string, int>> intPull;
    static inline AppStatic<Engine::OrderedMap<std::string, float>> floatPull;
    static inline AppStatic<Engine::OrderedMap<std::string, std::string>> stringPull;

private:
    void OnWake() override { StartRoutine(waitSave()); }
    static Routine waitSave();

    static inline AppStatic<int> waitTimer;
    Ref<SceneObject> restorePopup;
};

/// Adds to a counter that came from the store, and so may hold anything, without overflowing.
[[nodiscard]] inline int raised(int counter, int by = 1) {
    return std::min(counter, std::numeric_limits<int>::max() - by) + by;
}

/// A stored integer that is read once for each run of the app. Deleting the key does not change what was
/// read.
class StoredInt {
public:
    StoredInt(std::string_view key, int fallback) : key(key), fallback(fallback) {}

    [[nodiscard]] int get();
    void set(int value);

private:
    std::string_view key;
    int fallback;
    AppStatic<std::optional<int>> cache;
};

} // namespace Game
