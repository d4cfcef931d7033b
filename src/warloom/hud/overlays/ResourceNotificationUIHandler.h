#pragma once

#include "warloom/entities/contracts/EntityTargetPicker.h"
#include "warloom/hud/overlays/ResourceNotification.h"
#include "warloom/match/pooling/ObjectPool.h"

namespace Warloom {

class IResourceGenerator;
struct ResourceAmountEventArgs;

/// Shows a resource's icon over a unit that drops it off, and over a building whose generator is collected.
class ResourceNotificationUIHandler final : public ObjectPool<ResourceNotification>,
                                            public virtual IPreRunGameService {
public:
    static void Describe(Engine::Class<ResourceNotificationUIHandler>& type);

private:
    void OnObjectPoolInit() override;

    void Notify(IEntity& entity, const ResourceAmountEventArgs& args);
    void HandleResourceGeneratorCollectedGlobal(IResourceGenerator& generator,
                                                const ResourceAmountEventArgs& args);

    Ref<ResourceNotification> notificationTemplate; ///< `template` in content.
    bool playerFactionOnly = true;
    bool trackResourceDropOff = true;
    bool trackResourceGenerator = true;
    EntityTargetPicker picker;
};

} // namespace Warloom
