#pragma once

#include "warloom/entities/attack/AttackSubComponent.h"

namespace Warloom {

/// While what the weapon is shown.
enum class AttackWeaponToggableType { componentActive = 0, hasTarget = 1 };

/// Shows an attack's weapon and turns it to the target. The weapon is the component's in-progress object.
class AttackWeapon final : public AttackSubComponent {
public:
    static void Describe(Engine::Class<AttackWeapon>& type);

    void Toggle(bool enable, bool force = false);
    /// Once a frame, with the attack's weapon object, which the attack passes as it holds it: reading it
    /// through the attack's interface would cost every attack without a weapon a miss of the cache in every
    /// frame.
    void Update(SceneObject* weaponTransform);
    /// Whether Update does nothing while the attack has no target.
    [[nodiscard]] bool IdlesWithoutTarget(const SceneObject* weaponTransform) const {
        return !weaponTransform || !updateRotation || !forceIdleRotation;
    }
    void Disable() override;

private:
    void OnInit() override;
    [[nodiscard]] bool MustShow() const;
    void HandleAttackChanged() { Toggle(MustShow()); }
    [[nodiscard]] Quaternion Turn(Quaternion from, Quaternion to) const;

    std::vector<Ref<SceneObject>> toggableObjects; ///< Shown and hidden with the weapon.
    AttackWeaponToggableType toggleType = AttackWeaponToggableType::componentActive;
    bool currActiveStatus = false;

    bool updateRotation = true;
    bool rotateInRangeOnly = false;
    // Each leaves one coordinate out of the direction to the target.
    bool freezeRotationX = false;
    bool freezeRotationY = false;
    bool freezeRotationZ = false;
    bool smoothRotation = true;
    float rotationDamping = 2; ///< Per second, whatever the speed of the match.
    bool forceIdleRotation = true;
    Vector3 idleAngles;
    Quaternion idleRotation;
};

} // namespace Warloom
