/*
 * Holds an agent's settings and destination, while its walk is kept by the crowd and reached
 * through `slot`. Setters store a value and then hand the agent to the crowd again. Without a
 * slot, questions about the walk are answered here, with zero, false or the object's own position.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/content/Class.h"
#include "engine/navigation/NavCrowd.h"

namespace Engine {

void NavAgent::Describe(Class<NavAgent>& type) {
    type.Field("speed", &NavAgent::speed);
    type.Field("acceleration", &NavAgent::acceleration);
    type.Field("angularSpeed", &NavAgent::angularSpeed);
    type.Field("stoppingDistance", &NavAgent::stoppingDistance);
    type.Field("radius", &NavAgent::radius);
    type.Field("areaMask", &NavAgent::areaMask);
}

void NavAgent::SetSpeed(float value) {
    Configure(speed, value);
}

void NavAgent::SetAcceleration(float value) {
    Configure(acceleration, value);
}

void NavAgent::SetAngularSpeed(float value) {
    Configure(angularSpeed, value);
}

void NavAgent::SetStoppingDistance(float value) {
    Configure(stoppingDistance, value);
}

void NavAgent::SetRadius(float value) {
    Configure(radius, value);
}

void NavAgent::Configured() {
    // Without a slot the new value is only stored.
    if (slot != NoSlot) {
        NavCrowd::Current().Configure(*this);
    }
}

bool NavAgent::IsOnMesh() {
    return slot != NoSlot && NavCrowd::Current().IsOnMesh(*this);
}

void NavAgent::SetHalted(bool value) {
    Configure(halted, value);
}

Vector3 NavAgent::Velocity() const {
    return slot == NoSlot ? Vector3() : NavCrowd::Current().VelocityOf(*this);
}

void NavAgent::SetVelocity(Vector3 value) {
    if (slot != NoSlot) {
        NavCrowd::Current().SetVelocity(*this, Flat(value));
    }
}

bool NavAgent::HasPath() const {
    return slot != NoSlot && NavCrowd::Current().HasPath(*this);
}

void NavAgent::CalculatePath(Vector3 to, NavPath& path) {
    // Outside the crowd the mask is empty, so no area is open to the search.
    NavMesh::CalculatePath(Object().Position(), to, slot == NoSlot ? 0 : AreaMask(), path);
}

bool NavAgent::SetPath(const NavPath& path) {
    return slot != NoSlot && NavCrowd::Current().Follow(*this, path);
}

Vector3 NavAgent::Destination() const {
    return destination ? *destination : Object().Position();
}

Vector3 NavAgent::SteeringTarget() const {
    // HasPath also checks the slot, so the crowd is asked for a corner only when there is a path.
    return HasPath() ? NavCrowd::Current().NextCorner(*this) : Object().Position();
}

bool NavAgent::WakeNearDestination(Component& watcher, float reach) {
    // The crowd decides first; the watcher is recorded only once it has agreed.
    if (slot == NoSlot || !NavCrowd::Current().WatchNearDestination(*this, reach)) {
        return false;
    }
    nearWatcher = &watcher;
    return true;
}

void NavAgent::OnEnable() {
    NavCrowd::Current().Add(*this);
}

void NavAgent::OnDisable() {
    NavCrowd::Current().Remove(*this);
    // Makes Destination() answer with the object's own position again, also after the agent is
    // enabled anew.
    destination.reset();
}

} // namespace Engine
