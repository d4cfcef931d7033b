#pragma once

#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/entities/contracts/EffectObjectSpawnInput.h"
#include "warloom/entities/effects/EffectObject.h"
#include "warloom/hud/overlays/Billboard.h"
#include "warloom/match/time/TimeModifiedFloat.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Warloom {

class ResourceNotificationUIHandler;

struct ResourceNotificationSpawnInput : EffectObjectSpawnInput {
    Ref<IEntity> entity;
    ResourceInput resourceInput;
};

/// The icon of a resource, which rises and fades over the effect's life time.
class ResourceNotification final : public EffectObject {
public:
    static void Describe(Engine::Class<ResourceNotification>& type);

    using EffectObject::OnSpawn;
    void OnSpawn(const ResourceNotificationSpawnInput& input);

private:
    void OnEffectObjectInit() override;
    void OnActiveUpdate() override;
    void OnDeactivated() override;

    Ref<Engine::Image> image;
    TimeModifiedFloat speed = 3; ///< Units of the canvas a second.

    Billboard billboard;
    ResourceNotificationUIHandler* handler = nullptr;
};

} // namespace Warloom
