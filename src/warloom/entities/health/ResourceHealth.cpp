/*
 * Announces a resource's health changes and death, and enters a separate state at the first loss
 * of health.
 */
#include "warloom/entities/health/ResourceHealth.h"

#include "warloom/entities/contracts/IResource.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {

void ResourceHealth::Describe(Engine::Class<ResourceHealth>& type) {
    type.Base<EntityHealth>();
    type.Field("collectedState", &ResourceHealth::collectedState);
}

void ResourceHealth::OnEntityHealthInit() {
    resource = As<IResource>(GetEntity());
    // Read once, at initialisation, so a later SetCanDecrease leaves lockHealth as it is.
    lockHealth = !CanDecrease();
}

void ResourceHealth::OnHealthUpdated(const HealthUpdateArgs& args) {
    // The exchange runs only for a loss, so gains, such as the initial health, don't use up the
    // one-time entry.
    if (args.value < 0 && !std::exchange(collected, true)) {
        collectedState.Toggle(true);
    }
    globalEvent->RaiseResourceHealthUpdatedGlobal(*resource, args);
}

void ResourceHealth::OnDestroyed(const DeadEventArgs& args) {
    globalEvent->RaiseResourceDeadGlobal(*resource, args);
}

} // namespace Warloom
