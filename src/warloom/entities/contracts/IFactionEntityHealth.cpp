/*
 * Binds field names to the members of DamageOverTimeData, so that the engine can reach them by
 * name.
 */
#include "warloom/entities/contracts/IFactionEntityHealth.h"

namespace Warloom {

void DamageOverTimeData::Describe(Engine::Class<DamageOverTimeData>& type) {
    type.Field("infinite", &DamageOverTimeData::infinite);
    type.Field("cycleDuration", &DamageOverTimeData::cycleDuration);
    type.Field("cycles", &DamageOverTimeData::cycles);
}

} // namespace Warloom
