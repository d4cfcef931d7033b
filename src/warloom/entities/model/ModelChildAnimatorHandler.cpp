/*
 * Remembers an animator's flags, speed and clips so that they survive while no animator is bound.
 * Each setter stores its value first and passes it on only if an animator is there; OnShow then
 * writes the stored values to the next one.
 */
#include "warloom/entities/model/ModelChildAnimatorHandler.h"

#include "engine/animation/AnimatorController.h"

namespace Warloom {

ModelChildAnimatorHandler::ModelChildAnimatorHandler(Engine::Animator& initial, int indexKey)
    : ModelChildHandler(initial, indexKey), speed(initial.Speed()), controller(initial.OverrideController()) {
    if (const Engine::AnimatorController* stateMachine = initial.Controller()) {
        // Each known flag starts as false; the animator's present values are not read.
        for (const std::string& name : stateMachine->BoolNames()) {
            parameters.Set(name, false);
        }
    }
}

bool ModelChildAnimatorHandler::GetBool(const std::string& name) const {
    const bool* value = parameters.Find(name);
    return value && *value;
}

void ModelChildAnimatorHandler::SetBool(const std::string& name, bool value) {
    parameters.Set(name, value);
    if (current) {
        current->SetBool(name, value);
    }
}

void ModelChildAnimatorHandler::SetSpeed(float value) {
    speed = value;
    if (current) {
        current->SetSpeed(value);
    }
}

void ModelChildAnimatorHandler::SetController(Engine::AnimatorOverrideController* value) {
    controller = value;
    if (current) {
        current->SetOverrideController(value);
        // Plays the current state again after the clips are swapped.
        current->Play(current->StateName());
    }
}

void ModelChildAnimatorHandler::OnShow() {
    // Show() binds the animator before this runs, so current can be used without a test in the
    // loop.
    SetSpeed(speed);
    SetController(controller);
    for (const auto& [name, value] : parameters) {
        current->SetBool(name, value);
    }
}

} // namespace Warloom
