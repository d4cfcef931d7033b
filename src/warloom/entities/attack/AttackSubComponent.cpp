/*
 * Stores the manager and the component before OnInit, so overrides can use both.
 */
#include "warloom/entities/attack/AttackSubComponent.h"

namespace Warloom {

void AttackSubComponent::Init(IGameManager& newGameMgr, IAttackComponent& source) {
    gameMgr = &newGameMgr;
    sourceAttackComp = &source;
    OnInit();
}

} // namespace Warloom
