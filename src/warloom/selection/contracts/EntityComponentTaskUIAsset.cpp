/*
 * Starts a new asset as an enabled button with a tooltip, whereas a plain
 * EntityComponentTaskUIData starts with both switched off.
 */
#include "warloom/selection/contracts/EntityComponentTaskUIAsset.h"

namespace Warloom {

void EntityComponentTaskUIAsset::Describe(Engine::Class<EntityComponentTaskUIAsset>& type) {
    type.Field("data", &EntityComponentTaskUIAsset::data);
}

EntityComponentTaskUIAsset::EntityComponentTaskUIAsset() {
    data.code = "unique_code";
    data.enabled = true;
    data.tooltipEnabled = true;
    data.description = "tooltip text";
    data.hideTooltipOnClick = true;
    data.reloadTime = 0.1F;
}

} // namespace Warloom
