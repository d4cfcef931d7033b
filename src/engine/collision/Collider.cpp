/*
 * Lists a collider with the one CollisionWorld while it is enabled, and turns its fields into a
 * ColliderForm. The setters change the field first and then drop the placed shape, which the world
 * builds anew when it next looks at this body. Forms hold half sizes with the scale already
 * applied.
 */
#include "engine/collision/Collider.h"

#include "engine/collision/CollisionWorld.h"
#include "engine/content/Class.h"

namespace Engine {

void Collider::Describe(Class<Collider>& type) {
    type.Field("center", &Collider::center);
    type.Field("isTrigger", &Collider::isTrigger);
}

void Collider::SetCenter(Vector3 value) {
    center = value;
    OnShapeChanged();
}

// More than a getter: asking for either event enrols the collider as a watcher, even if nobody
// subscribes afterwards.
Event<Collider&>& Collider::TriggerEntered() {
    CollisionWorld::Current().Watch(*this);
    return triggerEntered;
}

Event<Collider&>& Collider::TriggerExited() {
    CollisionWorld::Current().Watch(*this);
    return triggerExited;
}

void Collider::OnShapeChanged() {
    CollisionWorld::Current().Invalidate(*this);
}
void Collider::OnEnable() {
    CollisionWorld::Current().Add(*this);
}
void Collider::OnDisable() {
    CollisionWorld::Current().Remove(*this);
}

// Bodies are filed by layer, so a listed collider leaves its old list and joins the new one. An
// unlisted one has nothing to move.
void Collider::OnLayerChanged() {
    if (listedLayer != Unlisted) {
        CollisionWorld::Current().Remove(*this);
        CollisionWorld::Current().Add(*this);
    }
}

void BoxCollider::Describe(Class<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vector3 value) {
    size = value;
    OnShapeChanged();
}

ColliderForm BoxCollider::FormAt(Vector3 scale) const {
    return {false, glm::abs(size) * scale / 2.0F};
}

void SphereCollider::Describe(Class<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::radius);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    OnShapeChanged();
}

ColliderForm SphereCollider::FormAt(Vector3 scale) const {
    return {true, Vector3(std::abs(radius) * std::max({scale.x, scale.y, scale.z}))};
}

void CapsuleCollider::Describe(Class<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
}

void CapsuleCollider::SetSize(float newRadius, float newHeight) {
    radius = newRadius;
    height = newHeight;
    OnShapeChanged();
}

// The upper bound on the radius keeps the spine from turning negative: radius 0.5 and height 2 at
// a y scale of 0.25 give a half height of 0.25, raised to 0.5, which is a sphere.
ColliderForm CapsuleCollider::FormAt(Vector3 scale) const {
    const float worldRadius = std::abs(radius) * std::max(scale.x, scale.z);
    return {true, {worldRadius, std::max(height * scale.y / 2, worldRadius), worldRadius}};
}

} // namespace Engine
