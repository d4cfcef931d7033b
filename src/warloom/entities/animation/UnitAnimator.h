#pragma once

#include "warloom/entities/contracts/IAnimatorController.h"

namespace Warloom {

/// The boolean parameters that a unit's state machine has.
namespace UnitAnimator {

/// The states whose parameters the controller writes. The state machine sets that of `inTakeDamage` itself.
inline constexpr std::array States{AnimatorState::idle,        AnimatorState::startTakeDamage,
                                   AnimatorState::dead,        AnimatorState::moving,
                                   AnimatorState::movingState, AnimatorState::inProgress};

/// Indexed by state, from `idle` on.
inline constexpr std::array<std::string_view, 7> Parameters{
    "IsIdle", "StartTakeDamage", "InTakeDamage", "IsDead", "IsMoving", "InMvtState", "IsInProgress"};

[[nodiscard]] constexpr std::string_view ParameterOf(AnimatorState state) {
    return Parameters.at(static_cast<std::size_t>(state));
}

} // namespace UnitAnimator

} // namespace Warloom
