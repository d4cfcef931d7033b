/*
 * Binds the health bar's settings to named fields; each key is a string that must be kept in step
 * by hand.
 */
#include "warloom/entities/contracts/IEntityHealth.h"

namespace Warloom {

void HoverHealthBarData::Describe(Engine::Class<HoverHealthBarData>& type) {
    type.Field("enabled", &HoverHealthBarData::enabled);
    type.Field("offset", &HoverHealthBarData::offset);
    type.Field("size", &HoverHealthBarData::size);
    type.Field("parent", &HoverHealthBarData::parent);
}

} // namespace Warloom
