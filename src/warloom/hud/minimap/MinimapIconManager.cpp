/*
 * Pools minimap icons and implements two kinds: an image on the minimap canvas and a coloured
 * renderer attached to the entity in the world. SpawnMinimapIcon takes an icon from the pool and
 * hands the input to its OnSpawn, which places and colours it. The manager also listens to global
 * entity events and removes the icon recorded for an entity that dies, changes faction or has its
 * visibility updated. The canvas image subscribes to its entity's movement and carrier events, and
 * has to drop them before it follows another entity or is destroyed.
 */
#include "warloom/hud/minimap/MinimapIconManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/hud/contracts/IMinimapCameraController.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/movement/contracts/ICarriableUnit.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IUnitCarrier.h"

namespace Warloom {

void IEntityMinimapIconData::Describe(Engine::Class<IEntityMinimapIconData>& type) {
    type.Field("icon", &IEntityMinimapIconData::icon);
    type.Field("changeTransparency", &IEntityMinimapIconData::changeTransparency);
    type.Field("transparency", &IEntityMinimapIconData::transparency);
    type.Field("changeDarkness", &IEntityMinimapIconData::changeDarkness);
    type.Field("darkness", &IEntityMinimapIconData::darkness);
}

void EntityMinimapIconHandler::Describe(Engine::Class<EntityMinimapIconHandler>& type) {
    type.Base<Engine::Component>();
    type.Field("data", &EntityMinimapIconHandler::data);
}

void MinimapIconManager::Describe(Engine::Class<MinimapIconManager>& type) {
    type.Base<ObjectPoolBase>();
    // The key differs from the member because `template` is a C++ keyword.
    type.Field("template", &MinimapIconManager::iconTemplate);
    type.Field("defaultIcon", &MinimapIconManager::defaultIcon);
    type.Field("height", &MinimapIconManager::height);
}

void MinimapIconManager::OnObjectPoolInit() {
    using Self = MinimapIconManager;
    // Without a template no event is subscribed to, so the manager stays idle.
    if (!logger->RequireValid(iconTemplate, Format("[{0}] The 'Prefab' field must be assigned!", ClassName()),
                              this)) {
        return;
    }
    IGlobalEventPublisher& bus = *gameMgr->GetService<IGlobalEventPublisher>();
    bus.EntityInitiatedGlobal.Subscribe(this, &Self::HandleEntityInitiated);
    bus.EntityDeadGlobal.Subscribe(this, &Self::HandleEntityGone);
    // Icons read the selection colour only when they spawn, so one kept across a faction change
    // would go on showing the old colour.
    bus.EntityFactionUpdateStartGlobal.Subscribe(this, &Self::HandleEntityGone);
    bus.EntityVisibilityUpdateGlobal.Subscribe(this, &Self::HandleEntityGone);
}

void MinimapIconManager::HandleEntityInitiated(IEntity& entity) {
    // Which entities get an icon is not settled; this is where a new one would get it.
    if (entity.IsInteractable()) {
        Spawn(entity);
    }
}

// An entity without an entry is ignored, so several of the subscribed events may arrive for the
// same entity.
void MinimapIconManager::Despawn(IEntity& entity) {
    const auto icon = activeIcons.find(entity.Key());
    if (icon == activeIcons.end()) {
        return;
    }
    // The reference may be empty; the entry is erased either way, so the key doesn't linger.
    if (icon->second) {
        Despawn(*icon->second);
    }
    activeIcons.erase(icon);
}

// Returns null when the pool gives no icon. The icon is not entered in `activeIcons`, so the
// caller needs the returned pointer to refer to it later.
IMinimapIcon* MinimapIconManager::SpawnMinimapIcon(IMinimapIcon* original,
                                                   const MinimapIconSpawnInput& input) {
    IMinimapIcon* icon = Spawn(original);
    if (icon) {
        icon->OnSpawn(input);
    }
    return icon;
}

void MinimapUIIcon::Describe(Engine::Class<MinimapUIIcon>& type) {
    type.Base<PoolableObject>();
    type.Field("image", &MinimapUIIcon::image);
}

void MinimapUIIcon::OnPoolableObjectInit() {
    minimapCameraController = gameMgr->GetService<IMinimapCameraController>();
    minimapIconMgr = gameMgr->GetService<IMinimapIconManager>();
    rectTransform = GetComponent<Engine::RectTransform>();
    followEntity = nullptr;
}

// Darkness replaces the brightness rather than scaling it: 0.3 gives a value of 0.7 for any
// colour. That step also sets alpha to 1, so transparency has to come second; 0.25 then gives an
// alpha of 0.75. With neither flag the colour passes through unchanged.
Color MinimapUIIcon::IconColor(Color selectionColor, const IEntityMinimapIconData& data) {
    Color color = selectionColor;
    if (data.changeDarkness) {
        const Color::Hsv hsv = color.ToHsv();
        color = Color::FromHsv(hsv.hue, hsv.saturation, 1 - data.darkness).WithAlpha(1);
    }
    if (data.changeTransparency) {
        color = color.WithAlpha(1 - data.transparency);
    }
    return color;
}

void MinimapUIIcon::OnSpawn(const MinimapIconSpawnInput& input) {
    IEntity* entity = input.SourceEntity;
    height = input.Height;
    Vector3 localPoint;
    // A missing entity gets a zero position, because the message below is formatted with it
    // whether or not the check passes.
    const Vector3 position = entity ? entity->Object().Position() : Vector3();
    if (!logger->RequireTrue(
            entity && minimapCameraController &&
                minimapCameraController->WorldPointToLocalPointInMinimapCanvas(position, localPoint, height),
            Format("[{0}] Unable to find the target position of '{1}' to draw a minimap icon!", ClassName(),
                   position),
            this)) {
        return;
    }
    PoolableObjectSpawnInput placement;
    placement.parent = &minimapCameraController->MinimapCanvas()->Object();
    // The point is in the canvas's own coordinates, so the canvas as parent and the local
    // transform belong together.
    placement.useLocalTransform = true;
    placement.spawnPosition = localPoint;
    PoolableObject::OnSpawn(placement);
    if (image) {
        image->SetSprite(input.Data.icon ? input.Data.icon : minimapIconMgr->DefaultIcon());
        image->SetColor(IconColor(entity->SelectionColor(), input.Data));
    }
    // A reused icon may still be subscribed to its last entity. Follow overwrites `followEntity`,
    // after which those subscriptions could no longer be found and removed.
    StopFollowing();
    Follow(*entity);
}

void MinimapUIIcon::FollowMovement(IMovementComponent* movement) {
    if (movement) {
        movement->MovementStart.Subscribe(this, &MinimapUIIcon::HandleMovementStart);
        movement->MovementStop.Subscribe(this, &MinimapUIIcon::HandleMovementStop);
    }
}

void MinimapUIIcon::UnfollowMovement(IMovementComponent* movement) {
    if (movement) {
        movement->MovementStart.UnsubscribeAll(this);
        movement->MovementStop.UnsubscribeAll(this);
    }
}

void MinimapUIIcon::Follow(IEntity& entity) {
    followEntity = &entity;
    FollowMovement(entity.MovementComponent());
    // Only a unit that can be carried has these events. They let the icon listen to the carrier's
    // movement as well while the unit is aboard.
    if (const auto* unit = As<IUnit>(&entity); unit && unit->GetCarriableUnit()) {
        unit->GetCarriableUnit()->UnitAdded.Subscribe(this, &MinimapUIIcon::HandleCarrierAdded);
        unit->GetCarriableUnit()->UnitRemoved.Subscribe(this, &MinimapUIIcon::HandleCarrierRemoved);
    }
}

void MinimapUIIcon::HandleCarrierAdded(IUnitCarrier& carrier) {
    // Remembered so that StopFollowing can unsubscribe from the carrier even if the unit never
    // leaves it.
    followCarrier = &carrier;
    FollowMovement(carrier.GetEntity()->MovementComponent());
}

void MinimapUIIcon::HandleCarrierRemoved(IUnitCarrier& carrier) {
    UnfollowMovement(carrier.GetEntity()->MovementComponent());
    followCarrier = nullptr;
}

// May be called with nothing followed. The carrier goes first, through the same handler that a
// normal exit uses, then the entity's own events.
void MinimapUIIcon::StopFollowing() {
    isFollowing = false;
    if (followCarrier) {
        HandleCarrierRemoved(*followCarrier);
    }
    if (followEntity) {
        UnfollowMovement(followEntity->MovementComponent());
        if (const auto* unit = As<IUnit>(followEntity.Get()); unit && unit->GetCarriableUnit()) {
            unit->GetCarriableUnit()->UnitAdded.UnsubscribeAll(this);
            unit->GetCarriableUnit()->UnitRemoved.UnsubscribeAll(this);
        }
    }
    followEntity = nullptr;
}

void MinimapIcon::Describe(Engine::Class<MinimapIcon>& type) {
    type.Base<PoolableObject>();
    type.Field("colorRenderer", &MinimapIcon::colorRenderer);
}

void MinimapIcon::OnPoolableObjectInit() {
    logger->RequireValid(
        colorRenderer.renderer,
        Format("[{0}] A MeshRenderer component must be attached to the minimap icon!", ClassName()), this);
}

void MinimapIcon::OnSpawn(const MinimapIconSpawnInput& input) {
    IEntity* entity = input.SourceEntity;
    if (!entity) {
        return;
    }
    const Vector3 position = entity->Object().Position();
    PoolableObjectSpawnInput placement;
    // As a child of the entity the icon moves along with it, so it needs none of the subscriptions
    // of the canvas image.
    placement.parent = &entity->Object();
    // The height comes from the input, not from the entity: one at (12, 3, 40) with a height of 20
    // gets its icon at (12, 20, 40).
    placement.spawnPosition = {position.x, input.Height, position.z};
    placement.spawnRotation = input.spawnRotation;
    PoolableObject::OnSpawn(placement);
    colorRenderer.UpdateColor(entity->SelectionColor(), *entity);
}

} // namespace Warloom
