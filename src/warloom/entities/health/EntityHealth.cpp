/*
 * Keeps an entity's health, its maximum and its death. Add, SetMax and Destroy change nothing
 * themselves: they send a command through the input manager, while AddLocal, SetMaxLocal and
 * DestroyLocal carry out the change on this instance and tell the hooks, the entity's listeners
 * and the global ones. Setup takes two steps: OnEntityPreInit fetches the services, and the first
 * health arrives with the entity's EntityInitiated event. Health that falls to 0 in AddLocal leads
 * to Destroy, so that death too is asked for by command.
 */
#include "warloom/entities/health/EntityHealth.h"

#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/entities/health/SaturatedInt.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/match/time/TimeModifiedFloat.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementTargetPositionMarker.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

void EntityHealth::Describe(Engine::Class<EntityHealth>& type) {
    type.Base<Engine::Component>();
    type.Field("maxHealth", &EntityHealth::maxHealth);
    type.Field("initialHealth", &EntityHealth::initialHealth);
    type.Field("armor", &EntityHealth::armor);
    type.Field("canIncrease", &EntityHealth::canIncrease);
    type.Field("canDecrease", &EntityHealth::canDecrease);
    type.Field("hoverHealthBarData", &EntityHealth::hoverHealthBarData);
    type.Field("hoverHealthBarY", &EntityHealth::hoverHealthBarY);
    type.Field("hitEffect", &EntityHealth::hitEffect);
    type.Field("hitAudio", &EntityHealth::hitAudio);
    type.Field("destroyObject", &EntityHealth::destroyObject);
    type.Field("destroyObjectDelay", &EntityHealth::destroyObjectDelay);
    type.Field("destroyAward", &EntityHealth::destroyAward);
    type.Field("destructionAudio", &EntityHealth::destructionAudio);
    type.Field("destructionEffect", &EntityHealth::destructionEffect);
    type.Field("states", &EntityHealth::states);
    type.Field("destroyState", &EntityHealth::destroyState);
}

void EntityHealth::OnEntityPreInit(IGameManager& newGameMgr, IEntity& owner) {
    gameMgr = &newGameMgr;
    logger = gameMgr->GetService<IGameLoggingService>();
    entity = &owner;
    if (isInitialized) {
        logger->LogError(Format("[{0} - {1}] Component already initialized! It is not supposed to be "
                                "initialized again! Please retrace and report!",
                                ClassName(), owner.Code()),
                         this);
        return;
    }
    inputMgr = gameMgr->GetService<IInputManager>();
    globalEvent = gameMgr->GetService<IGlobalEventPublisher>();
    selectionMgr = gameMgr->GetService<ISelectionManager>();
    effectObjPool = gameMgr->GetService<IEffectObjectPool>();
    audioMgr = gameMgr->GetService<IGameAudioManager>();
    resourceMgr = gameMgr->GetService<IResourceManager>();
    // Without `isInitialized`, AddLocal, SetMaxLocal and CanDestroy answer `inactive`, so a bad
    // maximum leaves the health out of use.
    if (maxHealth <= 0) {
        logger->LogError(
            Format("[{0} - {1}] 'Max Health' field value must be > 0!", ClassName(), owner.Code()), this);
        return;
    }
    OnEntityHealthInit();
    isInitialized = true;
    owner.EntityInitiated.Subscribe(this, &EntityHealth::HandleEntityInitiated);
}

void EntityHealth::Disable() {
    entity->EntityInitiated.Unsubscribe(this, &EntityHealth::HandleEntityInitiated);
}

void EntityHealth::HandleEntityInitiated() {
    entity->EntityInitiated.Unsubscribe(this, &EntityHealth::HandleEntityInitiated);
    // Health that was set before this moment is kept.
    if (currHealth == 0) {
        // Forced, so that neither `canIncrease` nor `lockHealth` holds back the first health. With
        // a maximum of 100, the clamp turns an `initialHealth` of 0 into 1 and one of 150 into
        // 100, so no entity starts dead.
        AddLocal({Engine::Clamp(initialHealth, 1, maxHealth), nullptr}, true);
    }
    OnInitialHealthAdded();
}

void EntityHealth::ResetStates(std::vector<EntityHealthState>& newStates) {
    for (const EntityHealthState& state : newStates) {
        state.Validate(*entity, *logger);
    }
    stateHandler.Reset(newStates, *this);
}

ErrorMessage EntityHealth::Send(InputMode operation, int value, IEntity* source) {
    // The command carries two integers: the entity type first and then the value, which for
    // healthDestroy is 1 for an upgrade and 0 otherwise.
    return inputMgr->SendInput({.sourceMode = InputMode::health,
                                .targetMode = operation,
                                .intValues = {static_cast<int>(GetEntityType()), value}},
                               entity, source, true);
}

ErrorMessage EntityHealth::Add(const HealthUpdateArgs& updateArgs) {
    return Send(InputMode::healthAddCurr, updateArgs.value, updateArgs.source);
}

ErrorMessage EntityHealth::SetMax(const HealthUpdateArgs& updateArgs) {
    return Send(InputMode::healthSetMax, updateArgs.value, updateArgs.source);
}

ErrorMessage EntityHealth::Destroy(bool upgrade, IEntity* source) {
    return Send(InputMode::healthDestroy, upgrade ? 1 : 0, source);
}

// --- Changes

ErrorMessage EntityHealth::CanAdd(const HealthUpdateArgs& updateArgs) const {
    if (isDead) {
        return ErrorMessage::healthDead;
    }
    return updateArgs.value > 0 && !canIncrease ? ErrorMessage::healthNoIncrease : ErrorMessage::none;
}

// `force` passes over both the refusals of CanAdd and `lockHealth`, but not the need for
// initialization.
ErrorMessage EntityHealth::AddLocal(const HealthUpdateArgs& updateArgs, bool force) {
    if (!isInitialized) {
        return ErrorMessage::inactive;
    }
    if (const ErrorMessage refusal = force ? ErrorMessage::none : CanAdd(updateArgs);
        refusal != ErrorMessage::none) {
        return refusal;
    }
    HealthUpdateArgs change = updateArgs;
    if (force || !lockHealth) {
        // A loss is reported as what was lost, but a gain deliberately as what was asked for.
        change.value = std::max(change.value, -currHealth);
        // At 30 of 100, a loss of 50 is cut to 30 and leaves 0, while a gain of 90 makes 120 and
        // is capped at 100. The sum is made in 64 bits, so a huge gain cannot overflow first.
        currHealth = std::min(SaturatedInt(std::int64_t{currHealth} + change.value), maxHealth);
    }
    stateHandler.Update(change.value > 0, *this);
    OnHealthUpdated(change);
    EntityHealthUpdated.Raise(*entity, change);
    globalEvent->RaiseEntityHealthUpdatedGlobal(*entity, change);

    // `isDead` matters for a forced change on a dead entity, which gets past CanAdd and must not
    // ask for death again. The listeners above have heard of the last change by now.
    if (currHealth <= 0 && !isDead) {
        Destroy(false, change.source);
    }
    if (change.value < 0) {
        ShowHit();
    }
    return ErrorMessage::none;
}

void EntityHealth::ShowHit() {
    if (hitEffect) {
        effectObjPool->Spawn(hitEffect, &entity->Object());
    }
    audioMgr->PlaySFX(entity->AudioSourceComponent(), hitAudio);
}

ErrorMessage EntityHealth::SetMaxLocal(const HealthUpdateArgs& updateArgs) {
    if (!isInitialized) {
        return ErrorMessage::inactive;
    }
    // A request of 0 or less becomes 1, which keeps the maximum positive as OnEntityPreInit
    // demands.
    const int previous = std::exchange(maxHealth, std::max(updateArgs.value, 1));
    // The kinds' listeners deliberately hear of the previous maximum as a change.
    OnHealthUpdated({previous, updateArgs.source});
    EntityMaxHealthUpdated.Raise(*entity, updateArgs);
    globalEvent->RaiseEntityMaxHealthUpdatedGlobal(*entity, updateArgs);
    return ErrorMessage::none;
}

// --- Death

float EntityHealth::DestroyObjectDelay() const {
    // Deliberately longer, not shorter, at a higher game speed.
    return TimeModifiedFloat(destroyObjectDelay).Value();
}

ErrorMessage EntityHealth::CanDestroy(bool /*upgrade*/, IEntity* /*source*/) const {
    if (!isInitialized) {
        return ErrorMessage::inactive;
    }
    return isDead ? ErrorMessage::healthDead : ErrorMessage::none;
}

ErrorMessage EntityHealth::DestroyLocal(bool upgrade, IEntity* source) {
    if (const ErrorMessage refusal = CanDestroy(upgrade, source); refusal != ErrorMessage::none) {
        return refusal;
    }
    terminatedBy = source;
    // Set before the callbacks, so that a listener that destroys the entity again is refused by
    // CanDestroy and the award is not paid twice.
    isDead = true;
    currHealth = 0;
    entity->OnHealthDead();
    const float delay = upgrade ? 0 : DestroyObjectDelay();
    // An upgrade removes the object without delay, and even where `destroyObject` is off.
    if (upgrade || destroyObject) {
        // The routine is started on an active object only; an inactive one is destroyed right here
        // without waiting.
        if (Object().IsActive()) {
            StartRoutine(DestroyObjectAfter(delay));
        } else {
            Engine::Destroy(&Object());
        }
    }
    HideMovementMarker();

    OnDestroyed({upgrade, source, DestroyObjectDelay()});
    const DeadEventArgs args{upgrade, source, delay};
    EntityDead.Raise(*entity, args);
    globalEvent->RaiseEntityDeadGlobal(*entity, args);

    // An upgrade, or an entity that has not finished its setup, goes without effect, sound, award
    // or destroy state.
    if (entity->IsInitialized() && !upgrade) {
        ShowDestruction();
        // Also for a free killer: the host game keeps a pool for that faction.
        if (Engine::Exists(source)) {
            resourceMgr->UpdateResource(source->FactionID(), destroyAward, true);
        }
        destroyState.Toggle(true);
    }
    selectionMgr->Remove(entity.Get());
    return ErrorMessage::none;
}

// Ends the entity on this instance without a command, a delay or a check for an earlier death.
// OnDestroyed gets the entity itself as the source; EntityDead and its global event are not raised
// here, and no award is paid.
void EntityHealth::Destroy2() {
    isDead = true;
    // `entity` is still null if OnEntityPreInit has not run; the return below likewise stops
    // before the services are used.
    if (IEntity* owner = entity) {
        owner->OnHealthDead();
    }
    Engine::Destroy(&Object());
    if (!isInitialized) {
        return;
    }
    HideMovementMarker();
    OnDestroyed({false, entity, DestroyObjectDelay()});
    if (entity->IsInitialized()) {
        destroyState.Toggle(true);
    }
    selectionMgr->Remove(entity.Get());
}

void EntityHealth::HideMovementMarker() {
    const IMovementComponent* movement = entity->MovementComponent();
    if (movement && movement->Controller()) {
        movement->TargetPositionMarker()->Toggle(false);
    }
}

void EntityHealth::ShowDestruction() {
    const IEffectObject* effect = effectObjPool->Spawn(destructionEffect, Object().Position());
    // The sound plays from the effect's own source if it has one, and otherwise from the entity's,
    // which also covers a spawn that returned null.
    Engine::AudioSource* effectSource = effect ? effect->AudioSourceComponent() : nullptr;
    audioMgr->PlaySFX(effectSource ? effectSource : entity->AudioSourceComponent(), destructionAudio);
}

Routine EntityHealth::DestroyObjectAfter(float seconds) {
    co_await Engine::Seconds(seconds);
    Engine::Destroy(&Object());
}

} // namespace Warloom
