#pragma once

#include "warloom/entities/contracts/IEntity.h"

namespace Warloom {

/// What a component aims at: a position, and perhaps an entity of kind T.
///
/// It converts from a position, from an entity and from a record of any other kind; an instance that is no T
/// is dropped. To give the fields one by one: `{position, instance, opPosition}`.
template <class T = IEntity> struct TargetData {
    Vector3 position;
    Ref<T> instance;
    Vector3 opPosition; ///< A second position whose meaning is the component's own.

    TargetData() = default;
    TargetData(Vector3 position) : position(position) {}
    TargetData(Vector3 position, Ref<T> instance, Vector3 opPosition = {})
        : position(position), instance(instance), opPosition(opPosition) {}
    /// The entity where it stands now; all zero for one that is absent.
    TargetData(T* entity) {
        if (Exists(entity)) {
            position = entity->Object().Position();
            instance = entity;
        }
    }
    template <class U>
    TargetData(const TargetData<U>& other)
        : position(other.position), instance(As<T>(other.instance)), opPosition(other.opPosition) {}
};

} // namespace Warloom
