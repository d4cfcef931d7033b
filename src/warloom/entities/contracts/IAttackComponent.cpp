/*
 * Binds each engagement flag to a field name spelled like its member. The names are plain strings,
 * so renaming a member leaves its key unchanged, and a new flag needs its own line.
 */
#include "warloom/entities/contracts/IAttackComponent.h"

namespace Warloom {

void AttackEngagementOptions::Describe(Engine::Class<AttackEngagementOptions>& type) {
    type.Field("engageOnAssign", &AttackEngagementOptions::engageOnAssign);
    type.Field("engageWhenAttacked", &AttackEngagementOptions::engageWhenAttacked);
    type.Field("engageOnce", &AttackEngagementOptions::engageOnce);
    type.Field("engageFriendly", &AttackEngagementOptions::engageFriendly);
    type.Field("autoIgnoreAngleLOS", &AttackEngagementOptions::autoIgnoreAngleLOS);
    type.Field("autoIgnoreObstacleLOS", &AttackEngagementOptions::autoIgnoreObstacleLOS);
}

} // namespace Warloom
