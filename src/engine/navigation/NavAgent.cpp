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

bool NavAgent::IsOnMesh() {
    return slot != NoSlot && NavCrowd::Current().IsOnMesh(*this);
}

void NavAgent::SetHalted(bool value) {
    halted = value;
    if (halted) {
        velocity = {};
    }
}

void NavAgent::SetVelocity(Vector3 value) {
    if (hasPath && !halted) {
        velocity = Flat(value);
    }
}

void NavAgent::CalculatePath(Vector3 to, NavPath& path) {
    NavMesh::CalculatePath(Object().Position(), to, slot == NoSlot ? 0 : AreaMask(), path);
}

bool NavAgent::SetPath(const NavPath& path) {
    return slot != NoSlot && NavCrowd::Current().Follow(*this, path);
}

Vector3 NavAgent::Destination() const {
    return destination.value_or(Object().Position());
}

Vector3 NavAgent::SteeringTarget() const {
    return hasPath ? NavCrowd::Current().NextCorner(*this) : Object().Position();
}

void NavAgent::OnEnable() {
    NavCrowd::Current().Add(*this);
}

void NavAgent::OnDisable() {
    NavCrowd::Current().Remove(*this);
    hasPath = false;
    velocity = {};
    destination.reset();
}

} // namespace Engine
