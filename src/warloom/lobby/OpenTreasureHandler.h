#pragma once

#include "warloom/entities/contracts/IEntityInitializable.h"
#include "warloom/match/utilities/SceneObjectToComponentInput.h"

namespace Engine {
class Animator;
}

namespace Warloom {

class IEffectObjectPool;
struct DeadEventArgs;

/// Throws a chest open when its entity dies: the animator's flag goes up and an effect bursts from it.
class OpenTreasureHandler final : public virtual IEntityPostInitializable {
public:
    static void Describe(Engine::Class<OpenTreasureHandler>& type);

    void OnEntityPostInit(IGameManager& gameMgr, IEntity& entity) override;
    /// It opens after its death, so that stays as it is.
    void Disable() override {}

private:
    void HandleEntityDead(IEntity& entity, const DeadEventArgs& args);

    Ref<Engine::Animator> animator;
    std::string openChestStateParam = "IsOpen"; ///< A flag of the animator.
    SceneObjectToEffectObjectInput openEffect;
    IEffectObjectPool* effectObjPool = nullptr;
};

} // namespace Warloom
