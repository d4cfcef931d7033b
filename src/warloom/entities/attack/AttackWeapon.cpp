/*
 * Shows or hides an attack's weapon as the attack's state changes, and turns it towards the
 * target. OnInit subscribes to the component's events and sets the first visibility, and Disable
 * ends those subscriptions. Update handles rotation alone: it aims in world space while there is a
 * target to face, and otherwise can return the weapon to its idle rotation in local space.
 */
#include "warloom/entities/attack/AttackWeapon.h"

#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Orders.h"

namespace Warloom {

void AttackWeapon::Describe(Engine::Class<AttackWeapon>& type) {
    type.Field("toggableObjects", &AttackWeapon::toggableObjects);
    type.Field("toggleType", &AttackWeapon::toggleType);
    type.Field("updateRotation", &AttackWeapon::updateRotation);
    type.Field("rotateInRangeOnly", &AttackWeapon::rotateInRangeOnly);
    type.Field("freezeRotationX", &AttackWeapon::freezeRotationX);
    type.Field("freezeRotationY", &AttackWeapon::freezeRotationY);
    type.Field("freezeRotationZ", &AttackWeapon::freezeRotationZ);
    type.Field("smoothRotation", &AttackWeapon::smoothRotation);
    type.Field("rotationDamping", &AttackWeapon::rotationDamping);
    type.Field("forceIdleRotation", &AttackWeapon::forceIdleRotation);
    type.Field("idleAngles", &AttackWeapon::idleAngles);
}

void AttackWeapon::OnInit() {
    IAttackComponent& attack = *sourceAttackComp;
    idleRotation = Engine::Euler(idleAngles);
    for (const SceneObject* object : toggableObjects) {
        // An empty entry is only logged; Toggle skips it and still switches the others.
        if (!object) {
            gameMgr->GetService<IGameLoggingService>()->LogError(
                Format("[AttackWeapon - {0} - {1}] The Toggable Objects array field in the Attack Weapon tab "
                       "includes one or more unassigned or incorrectly assigned elements!",
                       attack.Code(), attack.GetEntity()->Code()),
                &attack);
        }
    }
    attack.TargetUpdated.Subscribe(this, &AttackWeapon::HandleAttackChanged);
    attack.TargetStop.Subscribe(this, &AttackWeapon::HandleAttackChanged);
    attack.ActiveStatusUpdate.Subscribe(this, &AttackWeapon::HandleAttackChanged);
    // Forced, because currActiveStatus may already equal the wanted value although no object has
    // been switched yet.
    Toggle(MustShow(), true);
}

void AttackWeapon::Disable() {
    sourceAttackComp->TargetUpdated.UnsubscribeAll(this);
    sourceAttackComp->TargetStop.UnsubscribeAll(this);
    sourceAttackComp->ActiveStatusUpdate.UnsubscribeAll(this);
}

// With hasTarget the weapon shows only while there is a target; any other toggleType follows the
// active state of the attack.
bool AttackWeapon::MustShow() const {
    return toggleType == AttackWeaponToggableType::hasTarget ? sourceAttackComp->HasTarget()
                                                             : sourceAttackComp->IsActive();
}

void AttackWeapon::Toggle(bool enable, bool force) {
    if (!force && enable == currActiveStatus) {
        return;
    }
    currActiveStatus = enable;
    for (SceneObject* object : toggableObjects) {
        if (object) {
            object->SetActive(enable);
        }
    }
    if (SceneObject* weapon = sourceAttackComp->WeaponTransform()) {
        weapon->SetActive(enable);
    }
}

void AttackWeapon::Update(SceneObject* weaponTransform) {
    // The weapon first: most attacks have none, and so need not read their settings.
    SceneObject* weapon = weaponTransform;
    if (!weapon || !updateRotation) {
        return;
    }
    const IAttackComponent& attack = *sourceAttackComp;
    // With rotateInRangeOnly, a target out of range counts as none, so the weapon may turn back to
    // idle while the attack still has a target.
    if (attack.HasTarget() && (!rotateInRangeOnly || attack.IsInTargetRange())) {
        const Vector3 toTarget =
            WarloomHelper::GetAttackTargetPosition(attack, attack.Target()) - weapon->Position();
        // Freezing an axis removes that component of the direction, not an angle. With
        // freezeRotationY, (3, 2, 4) becomes (3, 0, 4), so the weapon turns sideways but does not
        // tilt up towards a higher target.
        const Vector3 direction = toTarget * Vector3(!freezeRotationX, !freezeRotationY, !freezeRotationZ);
        weapon->SetRotation(Turn(weapon->Rotation(), Engine::LookRotation(direction)));
    } else if (forceIdleRotation && weapon->LocalRotation() != idleRotation) {
        // Local space keeps the idle pose fixed relative to the weapon's parent, whichever way the
        // unit faces.
        weapon->SetLocalRotation(Turn(weapon->LocalRotation(), idleRotation));
    }
}

Quaternion AttackWeapon::Turn(Quaternion from, Quaternion to) const {
    // Smoothing covers a share of the remaining angle, so the turn slows as it nears its end: a
    // frame of 0.02 seconds with a damping of 5 covers a tenth of what is left.
    return smoothRotation ? Engine::Slerp(from, to, Engine::Time::Delta() * rotationDamping) : to;
}

} // namespace Warloom
