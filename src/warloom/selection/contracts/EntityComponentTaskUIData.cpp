/*
 * Registers the fields of a command button's normal and locked looks with the engine's type
 * description, each under its own member name.
 */
#include "warloom/selection/contracts/EntityComponentTaskUIData.h"

#include "warloom/match/contracts/ControlType.h"

namespace Warloom {

// All fields of the struct are listed, so a new one needs its own line here to be registered too.
void EntityComponentTaskUIData::Describe(Engine::Class<EntityComponentTaskUIData>& type) {
    using Self = EntityComponentTaskUIData;
    type.Field("code", &Self::code);
    type.Field("enabled", &Self::enabled);
    type.Field("displayType", &Self::displayType);
    type.Field("icon", &Self::icon);
    type.Field("panelCategory", &Self::panelCategory);
    type.Field("forceSlot", &Self::forceSlot);
    type.Field("slotIndex", &Self::slotIndex);
    type.Field("tooltipEnabled", &Self::tooltipEnabled);
    type.Field("description", &Self::description);
    type.Field("hideTooltipOnClick", &Self::hideTooltipOnClick);
    type.Field("reloadTime", &Self::reloadTime);
    type.Field("cursor", &Self::cursor);
    type.Field("controlType", &Self::controlType);
}

void EntityComponentLockedTaskUIData::Describe(Engine::Class<EntityComponentLockedTaskUIData>& type) {
    type.Field("icon", &EntityComponentLockedTaskUIData::icon);
    type.Field("color", &EntityComponentLockedTaskUIData::color);
}

} // namespace Warloom
