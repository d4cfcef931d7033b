#pragma once

#include "warloom/match/pooling/ObjectPool.h"
#include "warloom/selection/contracts/IRequirementDisplayUIHandler.h"

namespace Warloom {

/// Pools the elements with which a panel can list what a task needs.
class RequirementDisplayUIHandler final : public ObjectPool<IRequirementDisplayUI>,
                                          public virtual IRequirementDisplayUIHandler {
public:
    static void Describe(Engine::Class<RequirementDisplayUIHandler>& type);

    IRequirementDisplayUI* Spawn(const RequirementDisplayUISpawnInput& input) override;
    void Despawn(IRequirementDisplayUI& instance, bool destroyed) override;

private:
    void OnObjectPoolInit() override;

    Ref<IRequirementDisplayUI> elementTemplate; ///< `template` in content.
};

} // namespace Warloom
