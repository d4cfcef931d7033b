#pragma once

#include "warloom/entities/contracts/IAttackComponent.h"

namespace Warloom {

/// One of the jobs into which an attack component splits: a configured record that the component owns.
class AttackSubComponent : public Engine::Tracked {
public:
    void Init(IGameManager& newGameMgr, IAttackComponent& source);
    virtual void Disable() {}

    /// Null once the component is destroyed, which its damage may outlive.
    [[nodiscard]] IAttackComponent* SourceAttackComp() const { return sourceAttackComp; }

protected:
    virtual void OnInit() {}

    Ref<IAttackComponent> sourceAttackComp;
    IGameManager* gameMgr = nullptr;
};

} // namespace Warloom
