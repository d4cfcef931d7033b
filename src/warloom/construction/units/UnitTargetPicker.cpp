/*
 * Matches a unit against the picker's options, checking first that it exists because the lookup
 * dereferences it.
 */
#include "warloom/construction/units/UnitTargetPicker.h"

#include "warloom/entities/contracts/IUnit.h"

namespace Warloom {

void UnitTargetPicker::Describe(Engine::Class<UnitTargetPicker>& described) {
    described.Base<TargetPicker>();
}

bool UnitTargetPicker::IsInList(const IUnit* target) const {
    return Engine::Exists(target) && options.Contains(*target);
}

} // namespace Warloom
