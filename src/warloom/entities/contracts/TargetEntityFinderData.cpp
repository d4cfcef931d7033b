/*
 * Registers the settings of the automatic target search with the engine under the names of their
 * members; it runs no search and checks no value or range.
 */
#include "warloom/entities/contracts/TargetEntityFinderData.h"

namespace Warloom {

void TargetEntityFinderData::Describe(Engine::Class<TargetEntityFinderData>& type) {
    type.Field("enabled", &TargetEntityFinderData::enabled);
    type.Field("reloadTime", &TargetEntityFinderData::reloadTime);
    type.Field("range", &TargetEntityFinderData::range);
    type.Field("idleOnly", &TargetEntityFinderData::idleOnly);
    type.Field("typePicker", &TargetEntityFinderData::typePicker);
    type.Field("center", &TargetEntityFinderData::center);
}

} // namespace Warloom
