#pragma once

#include "warloom/hud/contracts/IEntityMinimapIconHandler.h"
#include "warloom/match/pooling/ObjectPool.h"
#include "warloom/match/pooling/PoolableObject.h"
#include "warloom/match/utilities/ColoredRenderer.h"
#include "warloom/match/utilities/SceneObjectToComponentInput.h"

#include <unordered_map>

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Warloom {

class IMinimapCameraController;
class IMovementComponent;
class IUnitCarrier;

struct MinimapIconSpawnInput : PoolableObjectSpawnInput {
    MinimapIconSpawnInput(IEntity* sourceEntity, float height, IEntityMinimapIconData data,
                          Quaternion rotation)
        : PoolableObjectSpawnInput{.spawnRotation = RotationData(rotation)}, SourceEntity(sourceEntity),
          Height(height), Data(std::move(data)) {}

    Ref<IEntity> SourceEntity;
    float Height = 0;
    IEntityMinimapIconData Data;
};

/// A pooled mark of an entity on the minimap.
class IMinimapIcon : public virtual IPoolableObject {
public:
    virtual void OnSpawn(const MinimapIconSpawnInput& input) = 0;
};

class IMinimapIconManager : public virtual IPreRunGameService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override { return typeid(IMinimapIconManager); }

    [[nodiscard]] virtual Engine::Sprite DefaultIcon() const = 0;
};

/// How an entity's minimap icon differs from the default.
class EntityMinimapIconHandler final : public virtual IEntityMinimapIconHandler {
public:
    static void Describe(Engine::Class<EntityMinimapIconHandler>& type);

    [[nodiscard]] const IEntityMinimapIconData& Data() const override { return data; }

private:
    IEntityMinimapIconData data;
};

/// The pool of minimap icons. It gives no entity an icon by itself: a caller spawns one.
class MinimapIconManager final : public ObjectPool<IMinimapIcon>, public virtual IMinimapIconManager {
public:
    static void Describe(Engine::Class<MinimapIconManager>& type);

    [[nodiscard]] Engine::Sprite DefaultIcon() const override { return defaultIcon; }

    /// Which entities get an icon is not settled: none does.
    IMinimapIcon* Spawn(IEntity& /*entity*/) { return nullptr; }
    void Despawn(IEntity& entity);
    IMinimapIcon* SpawnMinimapIcon(IMinimapIcon* iconTemplate, const MinimapIconSpawnInput& input);

private:
    using ObjectPool::Despawn;
    using ObjectPool::Spawn;

    void OnObjectPoolInit() override;
    void HandleEntityInitiated(IEntity& entity);
    void HandleEntityGone(IEntity& entity) { Despawn(entity); }

    SceneObjectToMinimapIconInput iconTemplate;             ///< `template` in content.
    std::unordered_map<int, Ref<IMinimapIcon>> activeIcons; ///< By entity key.
    Engine::Sprite defaultIcon;
    float height = 20;
};

/// An image on the minimap canvas, where the entity stood when it was spawned.
class MinimapUIIcon final : public PoolableObject, public virtual IMinimapIcon {
public:
    static void Describe(Engine::Class<MinimapUIIcon>& type);

    using PoolableObject::OnSpawn;
    void OnSpawn(const MinimapIconSpawnInput& input) override;

    /// The entity's selection colour, darkened and faded as its data asks.
    [[nodiscard]] static Color IconColor(Color selectionColor, const IEntityMinimapIconData& data);

private:
    void OnPoolableObjectInit() override;
    void OnPoolableObjectDestroy() override { StopFollowing(); }
    void Follow(IEntity& entity);
    void StopFollowing();
    void FollowMovement(IMovementComponent* movement);
    void UnfollowMovement(IMovementComponent* movement);
    void HandleCarrierAdded(IUnitCarrier& carrier);
    void HandleCarrierRemoved(IUnitCarrier& carrier);
    void HandleMovementStart() { isFollowing = true; }
    void HandleMovementStop() { isFollowing = false; }

    Ref<Engine::Image> image;
    Ref<Engine::RectTransform> rectTransform;
    Ref<IEntity> followEntity;
    Ref<IUnitCarrier> followCarrier;
    bool isFollowing = false;
    float height = 0;
    IMinimapCameraController* minimapCameraController = nullptr;
    IMinimapIconManager* minimapIconMgr = nullptr;
};

/// A coloured renderer above the entity in the world, for the minimap camera's picture.
class MinimapIcon final : public PoolableObject, public virtual IMinimapIcon {
public:
    static void Describe(Engine::Class<MinimapIcon>& type);

    using PoolableObject::OnSpawn;
    void OnSpawn(const MinimapIconSpawnInput& input) override;

private:
    void OnPoolableObjectInit() override;

    ColoredRenderer colorRenderer;
};

} // namespace Warloom
