#pragma once

#include "game/Forward.h"

namespace Game {

/// Strikes player units that come close to the enemy base, in volleys. Not in the arena.
class SpikesController final : public Engine::Component {
public:
    static void Describe(Engine::Class<SpikesController>& type);

    void startCheck();
    void stopCheck() const { checkRoutine.Stop(); }

    static inline Instance<SpikesController> instance;

private:
    Routine check() const;
    [[nodiscard]] static Warloom::Unit* pickVictim();
    void strike(Warloom::Unit& victim, int index) const;

    Ref<SceneObject> spikeTemplate; ///< Its first two children take turns. It removes itself.
    RoutineHandle checkRoutine;
};

} // namespace Game
