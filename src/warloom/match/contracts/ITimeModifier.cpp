/*
 * Registers the fields of the two time option types with the engine, each under a text equal to
 * its member's name.
 */
#include "warloom/match/contracts/ITimeModifier.h"

namespace Warloom {

void TimeModifierOption::Describe(Engine::Class<TimeModifierOption>& type) {
    type.Field("name", &TimeModifierOption::name);
    type.Field("modifier", &TimeModifierOption::modifier);
}

void TimeModifierOptions::Describe(Engine::Class<TimeModifierOptions>& type) {
    type.Field("values", &TimeModifierOptions::values);
    type.Field("initialValueIndex", &TimeModifierOptions::initialValueIndex);
}

} // namespace Warloom
