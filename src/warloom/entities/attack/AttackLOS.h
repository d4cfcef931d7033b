#pragma once

#include "warloom/entities/attack/AttackSubComponent.h"

namespace Warloom {

/// Whether an attacker faces its target, and whether anything stands between them.
class AttackLOS final : public AttackSubComponent {
public:
    static void Describe(Engine::Class<AttackLOS>& type);

    [[nodiscard]] ErrorMessage IsInSight(const TargetData<IFactionEntity>& target, bool ignoreAngle = false,
                                         bool ignoreObstacle = false) const;
    /// Deliberately true while line of sight is off: that is what keeps such a unit turning to its target.
    [[nodiscard]] bool IsAngleBlocked(Vector3 sourcePosition, Quaternion sourceRotation,
                                      Vector3 targetPosition) const;
    [[nodiscard]] bool IsObstacleBlocked(Vector3 sourcePosition, Vector3 targetPosition) const;

private:
    bool enabled = true;
    bool useWeaponObject = false; ///< Look from the weapon in place of the entity.
    float angle = 40;             ///< Degrees off the forward axis from which a target is out of sight.
    LayerMask obstacleLayerMask;
    // Each leaves one coordinate out of the direction to the target.
    bool ignoreRotationX = false;
    bool ignoreRotationY = false;
    bool ignoreRotationZ = false;
};

} // namespace Warloom
