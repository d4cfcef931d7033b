/*
 * Works out the health limits of a state and switches its scene objects when the state is entered.
 * The limits follow the maximum health passed in, so a state set in percent moves with that
 * maximum.
 */
#include "warloom/entities/health/EntityHealthState.h"

#include "warloom/entities/contracts/IEntity.h"
#include "warloom/entities/health/SaturatedInt.h"
#include "warloom/match/contracts/IGameLoggingService.h"

namespace Warloom {

void EntityHealthState::Describe(Engine::Class<EntityHealthState>& type) {
    type.Field("usePercentage", &EntityHealthState::usePercentage);
    type.Field("healthRange", &EntityHealthState::healthRange);
    type.Field("showChildObjects", &EntityHealthState::showChildObjects);
    type.Field("hideChildObjects", &EntityHealthState::hideChildObjects);
    type.Field("triggerEvent", &EntityHealthState::triggerEvent);
}

void EntityHealthState::Validate(const IEntity& entity, IGameLoggingService& logger) const {
    for (const auto* objects : {&showChildObjects, &hideChildObjects}) {
        for (const SceneObject* object : *objects) {
            if (!object) {
                logger.LogError(
                    Format("[EntityHealthState - {0}] One of the entity health states assigned elements is "
                           "either unassigned or assigned to an invalid child transform object!",
                           entity.Code()),
                    &entity);
            }
        }
    }
}

// Widens to 64 bits before multiplying, so a large maximum can't overflow. A percentage rounds
// towards zero: bound 33 of maximum 250 gives 8250 / 100 = 82.
int EntityHealthState::Limit(int bound, int maxHealth) const {
    return usePercentage ? SaturatedInt(std::int64_t{maxHealth} * bound / 100) : bound;
}

void EntityHealthState::Toggle(bool enable) {
    for (SceneObject* object : showChildObjects) {
        if (object) {
            object->SetActive(enable);
        }
    }
    // These take the opposite value, so Toggle(false) shows them again.
    for (SceneObject* object : hideChildObjects) {
        if (object) {
            object->SetActive(!enable);
        }
    }
    // Fires last, so a hook sees the objects already switched; switching off fires nothing.
    if (enable) {
        triggerEvent.Invoke();
    }
}

} // namespace Warloom
