/*
 * Once the entity is set up, passes the animator found beside it to the pace. Without an animator
 * it logs an error and the pace never starts, so that a later Stop finds no time modifier and does
 * nothing.
 */
#include "warloom/entities/animation/TimeModifiedAnimator.h"

#include "engine/animation/Animator.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"

namespace Warloom {

void TimeModifiedAnimator::OnEntityPostInit(IGameManager& gameMgr, IEntity& /*entity*/) {
    if (auto* animator = GetComponent<Engine::Animator>()) {
        pace.Start(gameMgr, *animator);
    } else {
        gameMgr.GetService<IGameLoggingService>()->LogError(
            "[TimeModifiedAnimator] The gameobject where this component is attached must have an 'Animator' "
            "component attached to it!",
            this);
    }
}

} // namespace Warloom
