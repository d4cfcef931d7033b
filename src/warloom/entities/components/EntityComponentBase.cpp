/*
 * Ties a component to its entity and carries it from initialisation to shutdown. Both entity hooks
 * lead to Init, which does its work once, fetches the services and subscribes to the faction
 * events that Disable later gives up. SetActive and LaunchAction pass a request on to a helper,
 * while their Local counterparts act on this component directly.
 */
#include "warloom/entities/components/EntityComponentBase.h"

#include "warloom/hud/contracts/IPlayerMessageHandler.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Shortcuts.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"

namespace Warloom {

void EntityComponentBase::Describe(Engine::Class<EntityComponentBase>& type) {
    type.Base<Engine::Component>();
    type.Field("code", &EntityComponentBase::code);
    type.Field("isActive", &EntityComponentBase::isActive);
}

EntityComponentBase::EntityComponentBase() {
    // The flags that every hook of an entity's part tests first lie here, at the near end of a component
    // whose engine part lies at the far end: the passes read both ahead. A part may name its own instead.
    ReadAheadInPasses(static_cast<const EntityComponentBase*>(this));
}
EntityComponentBase::~EntityComponentBase() = default;

void EntityComponentBase::OnEntityPreInit(IGameManager& newGameMgr, IEntity& owner) {
    if (AllowPreEntityInit()) {
        Init(newGameMgr, owner);
    }
}

void EntityComponentBase::OnEntityPostInit(IGameManager& newGameMgr, IEntity& owner) {
    Init(newGameMgr, owner);
}

void EntityComponentBase::Init(IGameManager& newGameMgr, IEntity& owner) {
    // A component that initialised in the early hook comes here again from the late one, and would
    // otherwise subscribe and run OnInit twice.
    if (isInitialized) {
        return;
    }
    gameMgr = &newGameMgr;
    logger = gameMgr->GetService<IGameLoggingService>();
    playerMsgHandler = gameMgr->GetService<IPlayerMessageHandler>();
    entity = &owner;
    owner.FactionUpdateStart.Subscribe(this, &EntityComponentBase::OnFactionUpdateStart);
    owner.FactionUpdateComplete.Subscribe(this, &EntityComponentBase::OnFactionUpdateComplete);
    // Services and entity are set by now, but isInitialized is still false, so a Disable call from
    // within OnInit would do nothing.
    OnInit();
    isInitialized = true;
}

void EntityComponentBase::LogError(std::string_view problem) const {
    WarloomHelper::LogError(Format("[{0} - {1}] {2}", ClassName(), entity->Code(), problem), this);
}

void EntityComponentBase::Disable() {
    // Before Init there is no entity to unsubscribe from. Later calls pass this test again, so an
    // OnDisabled override must bear being repeated.
    if (isInitialized) {
        entity->FactionUpdateStart.Unsubscribe(this, &EntityComponentBase::OnFactionUpdateStart);
        entity->FactionUpdateComplete.Unsubscribe(this, &EntityComponentBase::OnFactionUpdateComplete);
        OnDisabled();
    }
}

ErrorMessage EntityComponentBase::SetActive(bool active, bool playerCommand) {
    return WarloomHelper::SetEntityComponentActive(*this, active, playerCommand);
}

ErrorMessage EntityComponentBase::SetActiveLocal(bool active, bool /*playerCommand*/) {
    // The flag changes first, so the hook and the subscribers read the new value. Setting the
    // value it already has still notifies both.
    isActive = active;
    OnActiveStatusUpdated();
    ActiveStatusUpdate.Raise(*this);
    return ErrorMessage::none;
}

ErrorMessage EntityComponentBase::LaunchAction(std::uint8_t actionID, SetTargetInputData input) {
    return WarloomHelper::LaunchEntityComponentAction(*this, actionID, input);
}

ErrorMessage EntityComponentBase::LaunchActionLocal(std::uint8_t /*actionID*/, SetTargetInputData /*input*/) {
    return ErrorMessage::undefined;
}

bool EntityComponentBase::OnTaskUIRequest(std::span<const EntityComponentTaskUIAttributes>& taskUIAttributes,
                                          std::span<const std::string>& disabledTaskCodes) {
    taskUIAttributes = {};
    disabledTaskCodes = {};
    taskUIAttributesCache.clear();
    disabledTaskCodesCache.clear();
    if (!isInitialized || !OnTaskUICacheUpdate(taskUIAttributesCache, disabledTaskCodesCache)) {
        return false;
    }
    // The spans view the member caches, so they hold only until the next request clears those.
    taskUIAttributes = taskUIAttributesCache;
    disabledTaskCodes = disabledTaskCodesCache;
    return true;
}

} // namespace Warloom
