#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// Whose units may use an entity that belongs to no faction, and what using it does to it.
struct FreeFactionBehaviour {
    static void Describe(Engine::Class<FreeFactionBehaviour>& type);

    [[nodiscard]] bool IsEntityAllowed(const IEntity& unit) const;

    bool allowFreeFaction = false;
    bool allowLocalPlayer = true;
    bool allowRest = false;
    bool updateFactionOnOccupy = true;
    bool freeOnEjection = true;
    bool canBeAttackedOnFreeFaction = false;
    bool canBeAttackedOnValidFaction = true;
};

} // namespace Warloom
