/*
 * Listens for resource drop-offs and generator collections and spawns a pooled notification at the
 * entity concerned. Both events end in Notify, which filters by faction and target picker before
 * it takes anything from the pool. Without a template nothing is subscribed, so neither event has
 * an effect.
 */
#include "warloom/hud/overlays/ResourceNotificationUIHandler.h"

#include "warloom/construction/contracts/IResourceGenerator.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/WarloomHelper.h"

namespace Warloom {

void ResourceNotificationUIHandler::Describe(Engine::Class<ResourceNotificationUIHandler>& type) {
    using Self = ResourceNotificationUIHandler;
    type.Base<ObjectPoolBase>();
    type.Field("template", &Self::notificationTemplate);
    type.Field("playerFactionOnly", &Self::playerFactionOnly);
    type.Field("trackResourceDropOff", &Self::trackResourceDropOff);
    type.Field("trackResourceGenerator", &Self::trackResourceGenerator);
    type.Field("picker", &Self::picker);
}

void ResourceNotificationUIHandler::OnObjectPoolInit() {
    if (!logger->RequireValid(notificationTemplate,
                              Format("[{0}] The 'Prefab' field must be assigned", ClassName()), this)) {
        return;
    }
    IGlobalEventPublisher& bus = *gameMgr->GetService<IGlobalEventPublisher>();
    // Both tracking flags are read during this init alone, so changing one later neither adds nor
    // removes a subscription.
    if (trackResourceDropOff) {
        bus.UnitResourceDropOffCompleteGlobal.Subscribe(this, &ResourceNotificationUIHandler::Notify);
    }
    if (trackResourceGenerator) {
        bus.ResourceGeneratorCollectedGlobal.Subscribe(
            this, &ResourceNotificationUIHandler::HandleResourceGeneratorCollectedGlobal);
    }
}

void ResourceNotificationUIHandler::HandleResourceGeneratorCollectedGlobal(
    IResourceGenerator& generator, const ResourceAmountEventArgs& args) {
    // The event names the generator, while the filters and the position need the entity it belongs
    // to.
    Notify(*generator.GetEntity(), args);
}

void ResourceNotificationUIHandler::Notify(IEntity& entity, const ResourceAmountEventArgs& args) {
    // With playerFactionOnly off, the picker alone decides, and entities of other factions can
    // raise notifications too.
    if ((playerFactionOnly && !WarloomHelper::IsLocalPlayerFaction(&entity)) ||
        !picker.IsValidTarget(&entity)) {
        return;
    }
    if (ResourceNotification* notification = Spawn(notificationTemplate)) {
        // The position is worked out once, at spawn: an entity at {10, 0, 5} with an offset of {0,
        // 4, 0} gives {10, 4, 5}.
        ResourceNotificationSpawnInput input;
        // The offset as it is stored: unlike for the bars, a y of -1 deliberately has no special meaning.
        input.spawnPosition = entity.Object().Position() + entity.Health()->GetHoverHealthBarData().offset;
        input.entity = &entity;
        input.resourceInput = args.resourceInput;
        // The input has to be complete by now, as OnSpawn takes the icon from its resource type.
        notification->OnSpawn(input);
    }
}

} // namespace Warloom
