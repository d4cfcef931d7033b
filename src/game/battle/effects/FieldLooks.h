#pragma once

#include "game/Forward.h"

namespace Game {

/// What the lane showed when its battle ended, kept as looks while the end stays on screen: the battle clears
/// its units at once, and a player who had just won would see an empty lane. The side that won stands where
/// it stood and cheers, the side whose base fell falls, and whoever was falling already ends the fall. A look
/// is a model in its pose, with the sight that its unit gave in the fog, and nothing that acts: no unit,
/// health, agent or collider, so that nothing of the battle or the match ever finds it.
class FieldLooks final : public Engine::Component {
public:
    static void Describe(Engine::Class<FieldLooks>& type);

    /// Takes a look of each of `units`, as it stands now, before the field is cleared.
    void keep(const std::vector<Warloom::Unit*>& units, bool won, bool baseFell);
    /// Every look goes, with the end that they showed.
    void clear();

private:
    /// `phase` staggers the looks that loop, so that a crowd does not move as one.
    void keep(const Warloom::Unit& unit, const std::string& state, float from, float seconds, float phase);
    Routine removeAfter(Ref<SceneObject> look, float seconds);

    std::string cheer = "Cheer"; ///< Played by the winners whose model has it; the others stand idle.
    std::string idle = "Idle";
    std::string death = "Death";

    std::vector<Ref<SceneObject>> looks; ///< Children of its object, which has no others.
};

} // namespace Game
