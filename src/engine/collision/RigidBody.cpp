/*
 * Gives content the field names under which a rigid body's two flags are set.
 */
#include "engine/collision/RigidBody.h"

#include "engine/content/Class.h"

namespace Engine {

void RigidBody::Describe(Class<RigidBody>& type) {
    type.Field("isKinematic", &RigidBody::isKinematic);
    type.Field("useGravity", &RigidBody::useGravity);
}

} // namespace Engine
