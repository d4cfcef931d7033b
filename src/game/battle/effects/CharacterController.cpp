/*
 * Turns the input axes into steps across the ground as the camera sees it, and tells the animator
 * about walking, attacking and dying. The animator and the main camera are looked up once, on the
 * first frame; if either is missing, later frames do nothing. Movement is applied to the object
 * directly, while the animator only receives a flag and two triggers.
 */
#include "game/battle/effects/CharacterController.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Game {

namespace Input = Engine::Input;

void CharacterController::Describe(Engine::Class<CharacterController>& type) {
    type.Field("moveSpeed", &CharacterController::moveSpeed);
    type.Field("rotationSpeed", &CharacterController::rotationSpeed);
    type.Field("isMovingParameter", &CharacterController::isMovingParameter);
    type.Field("attackTrigger", &CharacterController::attackTrigger);
    type.Field("deathTrigger", &CharacterController::deathTrigger);
}

bool CharacterController::AnimatorHasParameter(std::string_view name) const {
    return animator && animator->HasParameter(name);
}

void CharacterController::OnFirstFrame() {
    animator = GetComponent<Engine::Animator>();
    camera = Engine::Camera::Main();
}

void CharacterController::OnFrame() {
    if (!animator || !camera) {
        return;
    }
    // Flattening removes the camera's tilt and normalizing restores the length of 1, so looking
    // down does not slow the walk. The outer call does the same for the sum: forward and right
    // together have length 1.41 and become 1, so diagonals are no faster.
    const auto onGround = [](Vector3 direction) { return Engine::Normalized(Engine::Flat(direction)); };
    const SceneObject& view = camera->Object();
    const Vector3 direction = onGround(onGround(view.Forward()) * Input::GetAxis("Vertical") +
                                       onGround(view.Right()) * Input::GetAxis("Horizontal"));
    const bool isMoving = direction != Vector3();
    animator->SetBool(isMovingParameter, isMoving);
    // Standing still leaves the rotation alone, as a zero direction gives nothing to look along.
    if (isMoving) {
        const float seconds = Engine::Time::Delta();
        Object().SetPosition(Object().Position() + direction * moveSpeed * seconds);
        // Turns by a share of the angle left, so the turn slows towards its end: at 60 frames a
        // second, 10 / 60 is about a sixth per frame.
        Object().SetRotation(
            Engine::Slerp(Object().Rotation(), Engine::LookRotation(direction), rotationSpeed * seconds));
    }
    if (Input::KeyDown(Engine::KeyCode::E)) {
        animator->SetTrigger(attackTrigger);
    }
    if (Input::KeyDown(Engine::KeyCode::R)) {
        animator->SetTrigger(deathTrigger);
    }
}

} // namespace Game
