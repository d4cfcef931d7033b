/*
 * Once a period has passed and its cost can be met, adds the configured amounts to a private
 * stock, which a collection later pays to the entity's faction. OnFrame drives Generate from the
 * timer. Collection is started by Generate, for automatic and NPC generators on the master
 * instance, or by a click on the task button; an upgrade calls Collect directly. `isThresholdMet`
 * ties these together: Generate sets it, Collect clears it, and it decides whether generation
 * pauses and what the button is told.
 */
#include "warloom/construction/resources/ResourceGenerator.h"

#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/hud/contracts/IPlayerMessageHandler.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Orders.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAsset.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"

namespace Warloom {

void ResourceGenerator::Describe(Engine::Class<ResourceGenerator>& type) {
    type.Base<EntityComponentBase>();
    type.Field("period", &ResourceGenerator::period);
    type.Field("resources", &ResourceGenerator::resources);
    type.Field("requiredResources", &ResourceGenerator::requiredResources);
    type.Field("collectionThreshold", &ResourceGenerator::collectionThreshold);
    type.Field("stopGeneratingOnThresholdMet", &ResourceGenerator::stopGeneratingOnThresholdMet);
    type.Field("autoCollect", &ResourceGenerator::autoCollect);
    type.Field("collectionAudio", &ResourceGenerator::collectionAudio);
    type.Field("collectionTaskUI", &ResourceGenerator::collectionTaskUI);
    type.Field("onThresholdMet", &ResourceGenerator::onThresholdMet);
    type.Field("onCollected", &ResourceGenerator::onCollected);
    type.Field("onRequirementMissing", &ResourceGenerator::onRequirementMissing);
}

IFactionEntity* ResourceGenerator::GetFactionEntity() const {
    return As<IFactionEntity>(GetEntity());
}

void ResourceGenerator::OnInit() {
    resourceMgr = gameMgr->GetService<IResourceManager>();
    globalEvent = gameMgr->GetService<IGlobalEventPublisher>();
    // `generated` runs parallel to `resources`: Generate, ReachesThreshold and Collect use one
    // index for both, so `resources` must keep its size after this.
    generated.assign(resources.size(), {});
    timer = TimeModifiedTimer(period);
    globalEvent->RaiseResourceGeneratorInitGlobal(*this);
}

void ResourceGenerator::HandleComponentUpgrade(IEntityComponent& sourceEntityComponent) {
    // Collect needs the services that OnInit fetched, so a replaced generator that was not
    // initialized is passed over. Passing false keeps the upgrade silent.
    if (auto* replaced = As<ResourceGenerator>(&sourceEntityComponent);
        replaced && replaced->IsInitialized()) {
        replaced->Collect(false);
    }
}

void ResourceGenerator::OnFrame() {
    const bool isPaused = stopGeneratingOnThresholdMet && isThresholdMet;
    // The timer is asked last, so it does not advance while the entity cannot launch tasks or a
    // met threshold has paused generation.
    if (IsInitialized() && IsActive() && GetEntity()->CanLaunchTask() && !isPaused &&
        timer.ModifiedDecrease()) {
        Generate();
    }
}

ErrorMessage ResourceGenerator::Launch(ActionType action, bool playerCommand) {
    return LaunchAction(static_cast<std::uint8_t>(action), {.playerCommand = playerCommand});
}

ErrorMessage ResourceGenerator::LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) {
    if (!IsInitialized()) {
        return ErrorMessage::inactive;
    }
    // The enum has a fixed underlying type, so any byte converts; one that names no action, such
    // as 2, matches no case and ends as `undefined`.
    switch (ActionType{actionID}) {
    case ActionType::generateResources: return Generate();
    case ActionType::collectResources: Collect(input.playerCommand); return ErrorMessage::none;
    }
    return ErrorMessage::undefined;
}

ErrorMessage ResourceGenerator::Generate() {
    if (!resourceMgr->HasResources(requiredResources, GetEntity()->FactionID())) {
        onRequirementMissing.Invoke(); // The timer stays expired, so the next frame tries again.
        return ErrorMessage::taskMissingResourceRequirements;
    }
    // Starts true and is narrowed by each resource, so one type short of its threshold is enough
    // to hold collection back.
    isThresholdMet = true;
    for (std::size_t i = 0; i < resources.size(); ++i) {
        generated[i].UpdateValue(resources[i].value);
        isThresholdMet = isThresholdMet && ReachesThreshold(i);
    }
    if (isThresholdMet && WarloomHelper::IsMasterInstance() &&
        (autoCollect || WarloomHelper::IsNPCFaction(GetEntity()))) {
        CollectResourcesAction(false);
    }
    // Read again because a collection that has already run clears the flag. Listeners and the
    // button are then told only of a stock that is still waiting.
    if (isThresholdMet) {
        onThresholdMet.Invoke();
        globalEvent->RaiseEntityComponentTaskUIReloadRequestGlobal(*this);
    }
    resourceMgr->UpdateResource(GetEntity()->FactionID(), requiredResources, false);
    timer.Reload();
    return ErrorMessage::none;
}

// Types are matched by key, not by pointer, and a threshold entry without a type restricts
// nothing.
bool ResourceGenerator::ReachesThreshold(std::size_t index) const {
    const ResourceTypeInfo* type = resources[index].type;
    return std::ranges::all_of(collectionThreshold, [&](const ResourceInput& threshold) {
        const bool applies = type && threshold.type && threshold.type->Key() == type->Key();
        return !applies || generated[index].Has(threshold.value);
    });
}

// Pays out the whole stock whatever the threshold says, which lets an upgrade collect early. What
// the faction has no room for comes back as `rest` and goes to Reset: of 30 offered with a rest of
// 10, Reset gets 10.
void ResourceGenerator::Collect(bool playerCommand) {
    isThresholdMet = false;
    for (std::size_t i = 0; i < resources.size(); ++i) {
        const ResourceInput collected{resources[i].type, {generated[i].Amount(), generated[i].Capacity()}};
        const int rest = resourceMgr->UpdateResource(GetEntity()->FactionID(), collected, true);
        if (rest > 0) {
            ReportRest(*collected.type, rest);
        } else {
            // A type taken in full re-arms the message, so a later overflow is reported again.
            hasShownLimitCapacityError = false;
        }
        globalEvent->RaiseResourceGeneratorCollectedGlobal(*this, {collected});
        generated[i].Reset(rest);
    }
    onCollected.Invoke();
    if (playerCommand && WarloomHelper::IsLocalPlayerFaction(GetEntity())) {
        gameMgr->GetService<IGameAudioManager>()->PlaySFX(*GetEntity(), collectionAudio);
    }
}

void ResourceGenerator::ReportRest(const ResourceTypeInfo& type, int rest) {
    // The faction is tested first, so the flag is set only when the message is sent; exchange
    // returns the old value, which keeps further overflows quiet.
    if (WarloomHelper::IsLocalPlayerFaction(GetEntity()) &&
        !std::exchange(hasShownLimitCapacityError, true)) {
        playerMsgHandler->OnErrorMessage({.message = ErrorMessage::resourceTypeLimitCapacityReached,
                                          .source = GetEntity(),
                                          .amount = rest,
                                          .text = type.DisplayName()});
    }
}

bool ResourceGenerator::OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                                            std::vector<std::string>& disabledTaskCodes) {
    // The last argument is true only while a met threshold waits for the player; Generate requests
    // a reload of the task UI when that begins.
    return WarloomHelper::OnSingleTaskUIRequest(*this, taskUIAttributes, disabledTaskCodes, collectionTaskUI,
                                                true, !autoCollect && isThresholdMet);
}

bool ResourceGenerator::OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) {
    if (!collectionTaskUI || taskAttributes.data.code != collectionTaskUI->Key()) {
        return false;
    }
    CollectResourcesAction(true);
    return true;
}

} // namespace Warloom
