/*
 * Describes a formation type's code and default properties to the engine, and attaches a check
 * that rejects a name given twice within one of the two lists.
 */
#include "warloom/movement/contracts/MovementFormationType.h"

namespace Warloom {

void MovementFormationType::Describe(Engine::Class<MovementFormationType>& type) {
    type.Field("code", &MovementFormationType::code);
    type.Field("floatProperties", &MovementFormationType::floatProperties);
    type.Field("intProperties", &MovementFormationType::intProperties);
    type.Check([](const MovementFormationType& formation) {
        return CheckPropertyNames(formation.floatProperties) + CheckPropertyNames(formation.intProperties);
    });
}

} // namespace Warloom
