/*
 * Starts and stops particle systems according to the state of the animator on the same object. The
 * two Firebot effects share one base: their `OnWake` has it fetch the animator and ask to be woken
 * by state changes, and its frame step then compares their test with what is playing. The
 * character effect works alone and looks at the clip's time in every frame, because its moment
 * lies inside a state and no state change marks it.
 */
#include "game/battle/effects/AnimationEffects.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace Game {

void StateParticles::requireParticles(std::string_view warning) {
    animator = GetComponent<Engine::Animator>();
    if (particles.empty()) {
        Log::Warning(warning);
        SetEnabled(false);
    } else if (animator) {
        // `OnFrame` puts itself to rest, so without this request a change of state would not wake
        // it.
        animator->WakeOnStateChange(*this, Engine::FramePass::frame);
    }
}

void StateParticles::OnFrame() {
    if (!animator) {
        return;
    }
    // Its test reads only the animator's state and whether it is in a transition, which wake it.
    RestInPass(Engine::FramePass::frame, false);
    // Only a change of the answer gets past here, so a running system is not started again each
    // time the component wakes.
    if (shouldPlay(*animator) == isPlaying) {
        return;
    }
    isPlaying = !isPlaying;
    for (Engine::ParticleSystem* system : particles) {
        if (system && isPlaying) {
            system->Play();
        } else if (system) {
            system->Stop();
        }
    }
}

void FirebotAttackFX::Describe(Engine::Class<FirebotAttackFX>& type) {
    // The list belongs to the base class, but each effect describes it under a field name of its
    // own.
    type.Field("attackParticles", &FirebotAttackFX::particles);
}

bool FirebotAttackFX::shouldPlay(const Engine::Animator& watched) const {
    // No particles play while the animator blends into or out of the attack; they start once the
    // blend is over.
    return watched.IsInState("Attack") && !watched.IsInTransition();
}

void FirebotDeathFX::Describe(Engine::Class<FirebotDeathFX>& type) {
    type.Field("deathParticles", &FirebotDeathFX::particles);
}

bool FirebotDeathFX::shouldPlay(const Engine::Animator& watched) const {
    // Unlike the attack, this holds during a transition too, for as long as the animator reports
    // the state.
    return watched.IsInState("Death");
}

void CharacterVFX::Describe(Engine::Class<CharacterVFX>& type) {
    type.Field("deathParticles", &CharacterVFX::deathParticles);
    type.Field("deathAnimationName", &CharacterVFX::deathAnimationName);
    type.Field("triggerTime", &CharacterVFX::triggerTime);
}

void CharacterVFX::OnFirstFrame() {
    animator = GetComponent<Engine::Animator>();
    if (deathParticles) {
        // Silences a system that may already be playing when the object appears.
        deathParticles->Stop();
    }
}

void CharacterVFX::OnFrame() {
    if (!animator || !deathParticles) {
        return;
    }
    if (!animator->IsInState(deathAnimationName)) {
        // Reads and resets the flag in one step: the particles are stopped once on leaving the
        // state, and the next death can play them again.
        if (std::exchange(hasPlayedParticles, false)) {
            deathParticles->Stop();
        }
    } else if (!hasPlayedParticles && animator->NormalizedTime() * animator->StateLength() >= triggerTime) {
        // Normalized time multiplied by the clip's length gives seconds: a quarter of a clip of 2
        // seconds is 0.5, which reaches the default `triggerTime`.
        deathParticles->Play();
        hasPlayedParticles = true;
    }
}

} // namespace Game
