#pragma once

#include "warloom/entities/contracts/IResourceHealth.h"
#include "warloom/entities/health/EntityHealth.h"

namespace Warloom {

/// What is left of a deposit. One that cannot decrease is collected from for ever.
class ResourceHealth final : public EntityHealth, public virtual IResourceHealth {
public:
    static void Describe(Engine::Class<ResourceHealth>& type);

    EntityType GetEntityType() const override { return EntityType::resource; }
    IResource* GetResource() const override { return resource; }

private:
    void OnEntityHealthInit() override;
    void OnInitialHealthAdded() override { ResetStates(states); }
    void OnHealthUpdated(const HealthUpdateArgs& args) override;
    void OnDestroyed(const DeadEventArgs& args) override;

    Ref<IResource> resource;
    EntityHealthState collectedState; ///< Entered when it is first collected from.
    bool collected = false;
};

} // namespace Warloom
