/*
 * Turns global entity, mouse and selection events into health bars, with the enable mode choosing
 * which events are heard. Enable checks the entity, takes a bar from the pool and records it in
 * activeHealthBars; Hide takes the record out and gives the bar back. The map is what holds an
 * entity to one bar, so it has to change together with the pool.
 */
#include "warloom/hud/overlays/HoverHealthBarUIHandler.h"

#include "warloom/entities/contracts/IEntity.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/selection/contracts/IEntitySelection.h"

namespace Warloom {

void HoverHealthBarUIHandler::Describe(Engine::Class<HoverHealthBarUIHandler>& type) {
    using Self = HoverHealthBarUIHandler;
    type.Base<ObjectPoolBase>();
    type.Field("isActive", &Self::isActive);
    type.Field("template", &Self::barTemplate);
    type.Field("enableMode", &Self::enableMode);
    type.Field("playerFactionOnly", &Self::playerFactionOnly);
    type.Field("allowedEntityTypes", &Self::allowedEntityTypes);
}

void HoverHealthBarUIHandler::OnObjectPoolInit() {
    if (!isActive) {
        return;
    }
    logger->RequireValid(barTemplate, Format("[{0}] The 'Prefab' field must be assigned", ClassName()), this);

    using enum HoverHealthBarMode;
    using Self = HoverHealthBarUIHandler;
    IGlobalEventPublisher& bus = *gameMgr->GetService<IGlobalEventPublisher>();
    // This mode subscribes to no event that hides a bar; the bar itself asks for Hide when its
    // entity dies.
    if (enableMode == always) {
        bus.EntityInitiatedGlobal.Subscribe(this, &Self::Enable);
    }
    // The combined mode enters this block and the next. An entity that is hovered and then
    // selected reaches Enable twice, and CanEnable turns the second call away because the bar is
    // already in the map.
    if (enableMode == onMouseHover || enableMode == onMouseHoverOrSelection) {
        bus.EntityMouseEnterGlobal.Subscribe(this, &Self::Enable);
        bus.EntityMouseExitGlobal.Subscribe(this, &Self::HandleEntityMouseExitGlobal);
    }
    if (enableMode == onSelection || enableMode == onMouseHoverOrSelection) {
        bus.EntitySelectedGlobal.Subscribe(this, &Self::Enable);
        bus.EntityDeselectedGlobal.Subscribe(this, &Self::Hide);
    }
}

bool HoverHealthBarUIHandler::CanEnable(IEntity* entity) const {
    // The order counts: existence is tested before the entity is used, and Health() before its bar
    // data is read.
    return isActive && Engine::Exists(entity) && !entity->IsDummy() &&
           WarloomHelper::IsEntityTypeMatch(*entity, allowedEntityTypes) && entity->Health() &&
           entity->Health()->GetHoverHealthBarData().enabled && !activeHealthBars.contains(entity);
}

void HoverHealthBarUIHandler::Enable(IEntity& entity) {
    HoverHealthBar* bar = CanEnable(&entity) ? Spawn(barTemplate) : nullptr;
    if (!bar) {
        return;
    }
    constexpr float UseHealthBarY = -1;
    HoverHealthBarData data = entity.Health()->GetHoverHealthBarData();
    // A y of exactly -1 is a marker that replaces the whole offset, x and z included. With a bar
    // height of 5, {2, -1, 3} becomes {0, 5, 0}.
    if (data.offset.y == UseHealthBarY) {
        data.offset = {0, entity.Health()->HoverHealthBarY(), 0};
    }
    bar->OnSpawn({entity, data});
    activeHealthBars.emplace(&entity, bar);
}

void HoverHealthBarUIHandler::Hide(IEntity& entity) {
    // The entry leaves the map first, and the extracted node keeps the bar at hand for the two
    // calls below. An entity without a bar gives an empty node, and nothing happens.
    if (const auto shown = activeHealthBars.extract(&entity); shown && shown.mapped()) {
        shown.mapped()->OnDespawn();
        Despawn(*shown.mapped());
    }
}

void HoverHealthBarUIHandler::Forget(HoverHealthBar& bar, const Ref<IEntity>& entity) {
    activeHealthBars.erase(entity);
    Despawn(bar, true);
}

void HoverHealthBarUIHandler::HandleEntityMouseExitGlobal(IEntity& entity) {
    // In the combined mode a selected entity keeps its bar when the mouse leaves, and the
    // deselection event hides it later.
    if (enableMode != HoverHealthBarMode::onMouseHoverOrSelection || !entity.Selection()->IsSelected()) {
        Hide(entity);
    }
}

} // namespace Warloom
