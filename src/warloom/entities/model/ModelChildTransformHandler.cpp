/*
 * Keeps the switch and the pose of a model's child, with or without an object that shows it. The
 * pose is held twice: as local values, which OnShow gives to a new object, and relative to the
 * main transform, which answers Position and Rotation while there is no object. With an object, a
 * setter for position or rotation writes one form to it and reads the other back.
 */
#include "warloom/entities/model/ModelChildTransformHandler.h"

namespace Warloom {

ModelChildTransformHandler::ModelChildTransformHandler(SceneObject& mainTransform, SceneObject& initial,
                                                       int indexKey)
    : ModelChildHandler(initial, indexKey), mainTransform(&mainTransform), isActive(initial.IsActiveSelf()),
      localPosition(initial.LocalPosition()), positionToMain(mainTransform.WorldToLocal(initial.Position())),
      localRotation(initial.LocalRotation()), rotationToMain(ToMain(initial.Rotation())),
      localScale(initial.LocalScale()) {}

void ModelChildTransformHandler::SetIsActive(bool value) {
    if (heldBackIsActive) {
        heldBackIsActive = value;
        return;
    }
    isActive = value;
    if (current) {
        current->SetActive(value);
    }
}

void ModelChildTransformHandler::SetActiveCached(bool isActiveCached, bool statePreCache) {
    if (isActiveCached == IsActiveCached()) {
        return;
    }
    // Must be read before the reset, which would lose the held value. Example: an active child is
    // cached with false, so the object goes off while IsActive stays true; a SetIsActive(false)
    // then changes the held value alone, and ending the cache applies that false.
    const bool wanted = IsActive();
    heldBackIsActive.reset();
    SetIsActive(isActiveCached ? statePreCache : wanted);
    if (isActiveCached) {
        heldBackIsActive = wanted;
    }
}

void ModelChildTransformHandler::SetLocalPosition(Vector3 value) {
    localPosition = value;
    if (current) {
        current->SetLocalPosition(value);
        // Read back after the move, because the world position is known from the object itself.
        positionToMain = mainTransform->WorldToLocal(current->Position());
    }
}

Vector3 ModelChildTransformHandler::Position() const {
    return current ? current->Position() : mainTransform->LocalToWorld(positionToMain);
}

void ModelChildTransformHandler::SetPosition(Vector3 value) {
    positionToMain = mainTransform->WorldToLocal(value);
    if (current) {
        current->SetPosition(value);
        localPosition = current->LocalPosition();
    }
}

void ModelChildTransformHandler::SetLocalRotation(Quaternion value) {
    localRotation = value;
    if (current) {
        current->SetLocalRotation(value);
        rotationToMain = ToMain(current->Rotation());
    }
}

Quaternion ModelChildTransformHandler::Rotation() const {
    return current ? current->Rotation() : mainTransform->Rotation() * rotationToMain;
}

void ModelChildTransformHandler::SetRotation(Quaternion value) {
    rotationToMain = ToMain(value);
    if (current) {
        current->SetRotation(value);
        localRotation = current->LocalRotation();
    }
}

void ModelChildTransformHandler::SetLocalScale(Vector3 value) {
    localScale = value;
    if (current) {
        current->SetLocalScale(value);
    }
}

void ModelChildTransformHandler::OnShow() {
    current->SetActive(isActive);
    // Going through the setters also refreshes positionToMain and rotationToMain from the new
    // object.
    SetLocalPosition(localPosition);
    SetLocalRotation(localRotation);
    SetLocalScale(localScale);
}

} // namespace Warloom
