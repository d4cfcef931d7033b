/*
 * Answers whether a unit is admitted, by picking one of three switches, and registers all seven
 * flags under their member names.
 */
#include "warloom/match/contracts/FreeFactionBehaviour.h"

#include "warloom/entities/contracts/IEntity.h"
#include "warloom/match/helpers/Factions.h"

namespace Warloom {

void FreeFactionBehaviour::Describe(Engine::Class<FreeFactionBehaviour>& type) {
    type.Field("allowFreeFaction", &FreeFactionBehaviour::allowFreeFaction);
    type.Field("allowLocalPlayer", &FreeFactionBehaviour::allowLocalPlayer);
    type.Field("allowRest", &FreeFactionBehaviour::allowRest);
    type.Field("updateFactionOnOccupy", &FreeFactionBehaviour::updateFactionOnOccupy);
    type.Field("freeOnEjection", &FreeFactionBehaviour::freeOnEjection);
    type.Field("canBeAttackedOnFreeFaction", &FreeFactionBehaviour::canBeAttackedOnFreeFaction);
    type.Field("canBeAttackedOnValidFaction", &FreeFactionBehaviour::canBeAttackedOnValidFaction);
}

bool FreeFactionBehaviour::IsEntityAllowed(const IEntity& unit) const {
    // The free test comes first, so a free unit is judged by allowFreeFaction alone. With the
    // defaults, a local player's unit gets true, while a free one and one of another faction get
    // false.
    if (unit.IsFree()) {
        return allowFreeFaction;
    }
    return WarloomHelper::IsLocalPlayerFaction(&unit) ? allowLocalPlayer : allowRest;
}

} // namespace Warloom
