/*
 * Brings an entity into the match, keeps the table of its parts, and turns orders into calls on
 * them. AcceptInit must come first, as it sets gameMgr and logger, which the later steps read.
 * InitEntity joins the faction, swaps in upgraded parts, fetches and subscribes to the parts, and
 * gives the initial health last; CompleteInit then announces the entity. The target components'
 * events keep a list of the idle ones, from which the entity's own idleness follows. A death
 * arrives as an event from the health and disables the parts.
 */
#include "warloom/entities/kinds/Entity.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "warloom/construction/contracts/IAddableUnit.h"
#include "warloom/construction/contracts/IEntityComponentUpgradeManager.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/contracts/UpgradeElement.h"
#include "warloom/entities/contracts/IAnimatorController.h"
#include "warloom/entities/contracts/IAttackComponent.h"
#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IEntityTargetProgressComponent.h"
#include "warloom/entities/contracts/IEntityTasksQueueHandler.h"
#include "warloom/entities/contracts/IPendingTaskEntityComponent.h"
#include "warloom/entities/contracts/IPendingTasksHandler.h"
#include "warloom/entities/contracts/InitEntityParameters.h"
#include "warloom/hud/contracts/IEntityMinimapIconHandler.h"
#include "warloom/hud/contracts/IPlayerMessageHandler.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/selection/contracts/IEntitySelection.h"
#include "warloom/selection/contracts/IEntitySelectionMarker.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

namespace {

// Lowest priority value first. The sort is stable, so parts of equal priority keep the order in
// which they were found.
template <class T> std::vector<T*> ByPriority(std::vector<T*> components) {
    std::ranges::stable_sort(components, {}, [](const T* component) { return component->Priority(); });
    return components;
}

// Parts with the same code share one entry, so the result may be smaller than the input;
// FetchEntityComponents detects duplicates by that.
template <class T> PartsByCode<T> ByCode(const std::vector<T*>& components) {
    PartsByCode<T> byCode;
    for (T* component : components) {
        byCode.Set(component->Code(), component);
    }
    return byCode;
}

} // namespace

void Entity::Describe(Engine::Class<Entity>& type) {
    type.Base<Engine::Component>();
    type.Field("_name", &Entity::name);
    type.Field("code", &Entity::code);
    type.Field("category", &Entity::category);
    type.Field("description", &Entity::description);
    type.Field("icon", &Entity::icon);
    type.Field("radius", &Entity::radius);
    type.Field("model", &Entity::model);
}

const std::vector<std::string>& Entity::Category() const {
    // Split at the first request and kept, so a later change to the category text isn't seen once
    // the list has entries.
    if (categories.empty()) {
        categories = Engine::Split(category, ',');
    }
    return categories;
}

bool Entity::CanLaunchTask() const {
    // An entity without health can't launch tasks, nor can one that CompleteInit hasn't reached.
    return isInitialized && parts.health && !parts.health->IsDead();
}

bool Entity::CanMove() const {
    return parts.movement && parts.movement->IsActive() && parts.movement->Controller();
}

IFactionSlot* Entity::Slot() const {
    // Null until AcceptInit has stored the game manager.
    return gameMgr ? gameMgr->GetFactionSlot(factionID) : nullptr;
}

std::vector<IAttackComponent*> Entity::ActiveAttackComponents() const {
    std::vector<IAttackComponent*> active;
    std::ranges::copy_if(parts.attackComponents, std::back_inserter(active),
                         [](const IAttackComponent* attack) { return attack && attack->IsActive(); });
    return active;
}

IAttackComponent* Entity::FirstActiveAttackComponent() const {
    // The list was sorted by FetchTargetComponents, so this finds the active attack with the
    // lowest priority value.
    for (IAttackComponent* attack : parts.attackComponents) {
        if (attack && attack->IsActive()) {
            return attack;
        }
    }
    return nullptr;
}

void Entity::LogError(std::string_view message) const {
    logger->LogError(Format("[{0} - {1}] {2}", ClassName(), code, message), this);
}

// --- Initialisation

void Entity::InitTemplate(IGameManager& newGameMgr) {
    // Set before the model is checked, since LogError writes through it.
    logger = newGameMgr.GetService<IGameLoggingService>();
    if (!model) {
        LogError("The 'Model' field must be assigned!");
        return;
    }
    Object().SetParent(nullptr);
    for (auto* part : GetComponents<IEntityTemplateInitializable>()) {
        part->OnTemplateInit(*this, newGameMgr);
    }
}

bool Entity::AcceptInit(IGameManager& newGameMgr, const InitEntityParameters& initParams) {
    // Both are stored before the checks, since a refusal is reported through the logger.
    gameMgr = &newGameMgr;
    logger = gameMgr->GetService<IGameLoggingService>();
    if (hasBegunInit) {
        LogError("Entity has been already initiated!");
        return false;
    }
    if (!initParams.free && !WarloomHelper::IsValidFaction(initParams.factionID)) {
        LogError(Format("Initializing entity with invalid faction ID '{0}'!", initParams.factionID));
        return false;
    }
    // Set only once the checks have passed, so a call refused for its faction can be repeated with
    // a valid one.
    hasBegunInit = true;
    return true;
}

void Entity::InitEntity(const InitEntityParameters& initParams) {
    inputMgr = gameMgr->GetService<IInputManager>();
    globalEvent = gameMgr->GetService<IGlobalEventPublisher>();
    selectionMgr = gameMgr->GetService<ISelectionManager>();
    mvtMgr = gameMgr->GetService<IMovementManager>();

    Object().SetParent(nullptr);
    // The free flag wins over any faction ID that was passed along.
    JoinFaction(initParams.free ? WarloomHelper::FREE_FACTION_ID : initParams.factionID);
    // Needs the faction, by which upgrades are looked up, and comes before the fetching, so that
    // the tables are built from the upgraded parts.
    HandleComponentUpgrades();
    FetchEntityComponents();
    FetchComponents();
    // Tells the parts of the health and animator just fetched, while the entity still counts as
    // uninitialised.
    TellPartsVitals();
    if (!IsDummy()) {
        key = inputMgr->RegisterEntity(this, initParams);
    }
    // Precedes the initial health, so that a building whose health starts full hears of it.
    SubToEvents();
    Object().SetLayer(Engine::Layers::IgnoreRaycast);
    // The health is one of these parts, and must be set up before it is given a value below.
    PreInitParts();

    if (initParams.setInitialHealth && parts.health) {
        // Health starts at 1 or more: a request for 0 with a current health of 0 adds 1.
        const int initialHealth = std::max(initParams.initialHealth, 1);
        // Passes the difference, not the total, and forces it, so that a locked health takes its
        // starting value too.
        parts.health->AddLocal({initialHealth - parts.health->CurrHealth(), nullptr}, true);
    }
}

void Entity::PreInitParts() {
    auto first = FindParts<IEntityPriorityPreInitializable>();
    // Parts of equal priority keep the order in which they were found.
    std::ranges::stable_sort(first, {}, [](const auto* part) { return part->PreInitPriority(); });
    for (auto* part : first) {
        part->OnEntityPreInit(*gameMgr, *this);
    }
    // Falls between the two groups: the prioritised parts are ready by now, and the rest find the
    // colour already updated.
    UpdateSelectionColor();
    for (auto* part : FindParts<IEntityPreInitializable>()) {
        part->OnEntityPreInit(*gameMgr, *this);
    }
}

void Entity::CompleteInit() {
    isInitialized = true;
    // Follows the flag, which the vitals copy, and precedes the post-initialisation, so the parts
    // already know that the entity is complete.
    TellPartsVitals();
    for (auto* part : FindParts<IEntityPostInitializable>()) {
        part->OnEntityPostInit(*gameMgr, *this);
    }
    // Raised after the parts have been post-initialised, so listeners find them ready; the
    // entity's own listeners hear before the global ones.
    EntityInitiated.Raise(*this);
    globalEvent->RaiseEntityInitiatedGlobal(*this);
}

void Entity::JoinFaction(int newFactionID) {
    // Keeps isFree in step with the ID, so a change of faction should go through here.
    factionID = newFactionID;
    isFree = factionID == WarloomHelper::FREE_FACTION_ID;
}

ErrorMessage Entity::SendFactionCommand(IEntity* source, int targetFactionID) {
    // Sends the change of faction as an input and returns the answer to that; the faction itself
    // isn't changed here.
    return inputMgr->SendInput({.sourceMode = InputMode::entity,
                                .targetMode = InputMode::setFaction,
                                .intValues = {targetFactionID, 0}},
                               this, source);
}

void Entity::OnHealthDead() {
    // The vitals are copies, so the parts learn of the death only when told again.
    TellPartsVitals();
}

void Entity::TellPartsVitals() {
    const IEntityHealth* health = parts.health;
    const EntityVitals vitals{isInitialized, health && health->IsDead(),
                              health ? health->GetIdentity() : Engine::Identity(), parts.animatorController};
    // Inactive parts too, which may wake later; into a list kept for it, as a death must not allocate.
    Object().CollectComponentsInChildren(vitalsListeners, Engine::Inactive::include);
    for (IEntityComponent* part : vitalsListeners) {
        part->OnEntityVitalsUpdated(vitals);
    }
}

void Entity::HandleEntityDead(IEntity& /*entity*/, const DeadEventArgs& args) {
    Disable(args.isUpgrade, false);
}

void Entity::Disable(bool /*isUpgrade*/, bool isFactionUpdate) {
    SetIdle(true);
    // A change of faction only stops the current targets. The parts live on, so they are not
    // disabled.
    if (isFactionUpdate) {
        return;
    }
    DisableParts<IEntityPreInitializable>();
    // An entity that dies before CompleteInit, such as a building not yet placed, has no
    // post-initialised parts to disable.
    if (isInitialized) {
        // Gathered after the first kind is told, as that may switch some of them off.
        DisableParts<IEntityPostInitializable>();
    }
}

template <class T> void Entity::DisableParts() {
    // Every entity dies once, so the list is shared by all of them, as a death must not allocate. It is taken
    // out while its parts are told, in case one of them disables another entity.
    thread_local std::vector<T*> spare;
    // Leaves the shared list empty, so a nested call fills its own instead of overwriting the one
    // being walked.
    std::vector<T*> found = std::move(spare);
    CollectParts(found);
    for (T* part : found) {
        part->Disable();
    }
    spare = std::move(found);
}

// --- Parts

void Entity::FetchEntityComponents() {
    const std::vector<IEntityComponent*> found = FindParts<IEntityComponent>();
    PartsByCode<IEntityComponent> byCode = ByCode(found);
    // Three parts with codes a, b and b give a map of two entries, and that difference reveals the
    // duplicate.
    if (byCode.size() != found.size()) {
        LogError("All entity components attached to the entity must each have a distinct code to identify it "
                 "within the entity!");
        // The earlier table is kept when codes clash, less the part being replaced, which
        // UpgradeComponent destroys soon afterwards.
        parts.components.EraseIf([this](const auto& entry) { return entry.second == replacedPart; });
    } else {
        parts.components = std::move(byCode);
    }
    // Taken from the table just settled, so it must come after both branches.
    const auto pending = GetEntityComponents<IPendingTaskEntityComponent>();
    parts.pendingTaskComponents.assign(pending.begin(), pending.end());
}

void Entity::FetchComponents() {
    parts.animatorController = FindPart<IAnimatorController>();
    parts.selection = FindPart<IEntitySelection>();
    if (!parts.selection) {
        LogError(
            "A selection component that extends IEntitySelection must be assigned to the 'Selection' field!");
        return;
    }
    parts.selectionMarker = FindPart<IEntitySelectionMarker>();
    // The health is only checked here, so it must already be set; without it the remaining parts
    // are not fetched.
    if (!parts.health) {
        LogError(
            "An entity health component that extends IEntityHealth must be assigned attache to the entity!");
        return;
    }
    parts.workerMgr = FindPart<IEntityWorkerManager>();
    parts.audioSource = FindPart<Engine::AudioSource>();
    parts.pendingTasksHandler = FindPart<IPendingTasksHandler>();
    parts.tasksQueue = FindPart<IEntityTasksQueueHandler>();
    parts.addableUnitComponents = ByCode(FindParts<IAddableUnit>());
    parts.movement = GetEntityComponent<IMovementComponent>();
    // More than one movement component ends the fetching here, before the target and attack tables
    // are filled.
    if (GetEntityComponents<IMovementComponent>().size() > 1) {
        LogError("Having more than one components that extend IMovementComponent interface attached to the "
                 "same entity is not allowed!");
        return;
    }
    FetchTargetComponents();
    parts.minimapIconHandler = FindPart<IEntityMinimapIconHandler>();
}

// Rebuilds the tables that orders and idleness work from. An attack that is also a target
// component appears in both kinds of table, which is why OrderOtherComponent has to skip it.
void Entity::FetchTargetComponents() {
    parts.targetComponents = ByCode(ByPriority(GetEntityComponents<IEntityTargetComponent>()));
    parts.progressComponents = ByCode(GetEntityComponents<IEntityTargetProgressComponent>());
    const auto attacks = ByPriority(GetEntityComponents<IAttackComponent>());
    parts.attackComponents.assign(attacks.begin(), attacks.end());
    parts.attackComponentsByCode = ByCode(attacks);
}

void Entity::HandleComponentUpgrades() {
    std::vector<UpgradeElement<IEntityComponent>> upgrades;
    // A free entity belongs to no faction, so no upgrades are looked up for it.
    if (!isFree &&
        gameMgr->GetService<IEntityComponentUpgradeManager>()->TryGet(*this, factionID, upgrades)) {
        for (const auto& upgrade : upgrades) {
            UpgradeComponent(upgrade);
        }
    }
}

// Puts a new part in place of the one with the source code, or just adds it if there is none.
// Before CompleteInit the swap is enough, as InitEntity fetches the parts afterwards. Later the
// tables and subscriptions must be rebuilt and the new part initialised here.
void Entity::UpgradeComponent(const UpgradeElement<IEntityComponent>& upgradeElement) {
    if (!upgradeElement.target) {
        return;
    }
    const auto present = FindParts<IEntityComponent>();
    const auto found = std::ranges::find(present, upgradeElement.sourceCode, &IEntityComponent::Code);
    IEntityComponent* oldPart = found != present.end() ? *found : nullptr;
    IEntityComponent& newPart = Engine::Instantiate(*upgradeElement.target);
    newPart.Object().SetParent(&Object());
    newPart.Object().SetLocalPosition({});

    // Locked for the length of the swap. The controller is looked at again when unlocking, as the
    // fetching in between may have found another.
    if (parts.animatorController) {
        parts.animatorController->SetLockState(true);
    }
    // Raised while both parts exist, so listeners can still move over from the old one; the old
    // part is null if none had the source code.
    EntityComponentUpgraded.Raise(*this, {oldPart, &newPart});
    if (isInitialized) {
        // Must come before the fetching, which replaces the tables that name the components to
        // unsubscribe from.
        UnsubFromEvents();
        // Set just for the two fetches, so that they can tell which part is on its way out.
        replacedPart = oldPart;
        FetchEntityComponents();
        FetchComponents();
        replacedPart = nullptr;
        TellPartsVitals();
        SubToEvents();
        newPart.OnEntityPostInit(*gameMgr, *this);
        if (oldPart) {
            // The new part takes over before the old one is disabled, so it can still read the old
            // one's running state.
            newPart.HandleComponentUpgrade(*oldPart);
            oldPart->Disable();
        }
    }
    Engine::DestroyNow(oldPart);
    if (parts.animatorController) {
        parts.animatorController->SetLockState(false);
    }
}

// --- Idleness

void Entity::SubToEvents() {
    if (parts.health) {
        parts.health->EntityDead.Subscribe(this, &Entity::HandleEntityDead);
    }
    if (parts.selection) {
        parts.selection->Selected.Subscribe(this, &Entity::HandleSelected);
    }
    for (const auto& [componentCode, component] : parts.targetComponents) {
        component->TargetUpdated.Subscribe(this, &Entity::HandleTargetUpdated);
        component->TargetStop.Subscribe(this, &Entity::HandleTargetStop);
        if (component->IsIdle()) {
            idleTargetComponents.push_back(component);
        }
    }
    // Counts as idle when every target component is idle. An entity with none compares 0 with 0
    // and is idle as well.
    UpdateIdle(idleTargetComponents.size() == parts.targetComponents.size());
}

void Entity::UnsubFromEvents() {
    if (parts.health) {
        parts.health->EntityDead.Unsubscribe(this, &Entity::HandleEntityDead);
    }
    if (parts.selection) {
        parts.selection->Selected.Unsubscribe(this, &Entity::HandleSelected);
    }
    for (const auto& [componentCode, component] : parts.targetComponents) {
        component->TargetUpdated.Unsubscribe(this, &Entity::HandleTargetUpdated);
        component->TargetStop.Unsubscribe(this, &Entity::HandleTargetStop);
    }
    // SubToEvents only appends, so a list that was not emptied would hold components twice after
    // an upgrade.
    idleTargetComponents.clear();
    // A dead entity announces no return to idleness. A living one goes idle here, and SubToEvents
    // makes it busy again if a component still has a target.
    if (parts.health && !parts.health->IsDead()) {
        UpdateIdle(true);
    }
}

void Entity::HandleSelected() {
    if (parts.selectionMarker) {
        parts.selectionMarker->StopFlash();
    }
}

void Entity::HandleTargetUpdated(IEntityTargetComponent& component) {
    if (!component.IsIdle()) {
        // One busy component is enough to end idleness. Repeated updates erase nothing and raise
        // no further event.
        std::erase(idleTargetComponents, &component);
        UpdateIdle(false);
    }
}

void Entity::HandleTargetStop(IEntityTargetComponent& component) {
    // A stop may have led straight to the component's next target, before this handler's turn came.
    if (!component.IsIdle() || std::ranges::count(idleTargetComponents, Ref(&component)) > 0) {
        return;
    }
    idleTargetComponents.emplace_back(&component);
    // With three target components of which two are idle, the stop of the third makes the sizes
    // equal and the entity idle.
    if (idleTargetComponents.size() == parts.targetComponents.size()) {
        UpdateIdle(true);
    }
}

void Entity::UpdateIdle(bool idle) {
    // Raises an event only on a real change, so callers may repeat the same value freely.
    if (idle != isIdle) {
        isIdle = idle;
        (idle ? EntityEnterIdle : EntityExitIdle).Raise(*this);
    }
}

// Stops the busy target components apart from the exception, each of which may refuse in favour of
// it. Movement is stopped only if the caller includes it.
void Entity::SetIdle(IEntityTargetComponent* exception, bool includeMovement) {
    // By index, as a stop calls out and an upgrade from there would rebuild the map.
    for (std::ptrdiff_t i = 0; i < std::ssize(parts.targetComponents); ++i) {
        IEntityTargetComponent* component = parts.targetComponents.begin()[i].second;
        if (!component || component == exception || component->IsIdle()) {
            continue;
        }
        // Without an exception there is nothing to ask about, so every busy component may be
        // stopped.
        const bool mayStop = !Engine::Exists(exception) || component->CanStopOnSetIdleSource(*exception);
        if (mayStop && (includeMovement || parts.movement != component)) {
            component->Stop();
        }
    }
}

// --- Orders

ErrorMessage Entity::SetTargetFirst(SetTargetInputData input) {
    // Worked out only for the local player's entities, and only if the caller hasn't asked for it
    // already. It must precede the checks below, which receive the input.
    if (!input.isMoveAttackRequest && WarloomHelper::IsLocalPlayerFaction(this)) {
        input.isMoveAttackRequest =
            input.playerCommand && gameMgr->GetService<IAttackManager>()->CanAttackMoveWithKey();
    }
    IAttackComponent* attack = FirstActiveAttackComponent();
    // The attack has first claim on a target. One that it refuses falls through to movement, and
    // then to the other components.
    if (attack && attack->IsTargetValid(input) == ErrorMessage::none) {
        const auto queued = TryQueue(*attack, input);
        // A queued order returns the queue's answer, even an error, so that the same order isn't
        // also carried out at once.
        return queued ? *queued : OrderAttack(input);
    }
    if (input.includeMovement && parts.movement && CanMove(input.playerCommand)) {
        const auto queued = TryQueue(*parts.movement, input);
        return queued ? *queued : OrderMovement(input);
    }
    return OrderOtherComponent(input);
}

// An empty result means that the order was not offered to the queue and the caller must carry it
// out now. It differs from ErrorMessage::none, which is an answer from the queue.
std::optional<ErrorMessage> Entity::TryQueue(const IEntityComponent& component,
                                             const SetTargetInputData& input) const {
    if (!parts.tasksQueue || !parts.tasksQueue->CanAdd(input)) {
        return std::nullopt;
    }
    return parts.tasksQueue->Add({.componentCode = component.Code(),
                                  .target = input.target,
                                  .playerCommand = input.playerCommand,
                                  .includeMovement = input.includeMovement});
}

ErrorMessage Entity::OrderAttack(const SetTargetInputData& input) {
    // A target entity's present position is preferred to the one in the input, which serves for
    // orders aimed at the ground.
    IEntity* instance = input.target.instance;
    return gameMgr->GetService<IAttackManager>()->LaunchAttack(SingleLaunchAttackData{
        .source = this,
        .targetEntity = As<IFactionEntity>(instance),
        .targetPosition = instance ? instance->Object().Position() : input.target.position,
        .playerCommand = input.playerCommand,
        .isMoveAttackRequest = input.isMoveAttackRequest,
    });
}

ErrorMessage Entity::OrderMovement(const SetTargetInputData& input) {
    // The offset is the radius of the target entity, or 0 for a bare point. The destination stays
    // the input's position in both cases.
    IEntity* instance = input.target.instance;
    return mvtMgr->SetPathDestination(SingleMoveData{
        .source = this,
        .destination = input.target.position,
        .offsetRadius = instance ? instance->Radius() : 0,
        .target = instance,
        .mvtSource = {.playerCommand = input.playerCommand, .isMoveAttackRequest = input.isMoveAttackRequest},
    });
}

ErrorMessage Entity::OrderOtherComponent(const SetTargetInputData& input) {
    const Ref<IAttackComponent> attack = FirstActiveAttackComponent();
    ErrorMessage reason = ErrorMessage::invalid;
    for (const auto& [componentCode, component] : parts.targetComponents) {
        // Movement and the first active attack were dealt with in SetTargetFirst; further attack
        // components still get their turn here.
        if (!component->IsActive() || component == parts.movement || component == attack) {
            continue;
        }
        ErrorMessage answer = ErrorMessage::none;
        if (component->IsTargetValid(input, answer)) {
            // The first component that accepts the target gets it, and its answer is final even if
            // it is an error.
            return component->SetTarget(input);
        }
        // Keeps the last answer that says something specific: invalid, healthNoDecrease and
        // uninteractable in turn leave healthNoDecrease. If none does, the reason stays invalid.
        if (answer != ErrorMessage::uninteractable && answer != ErrorMessage::invalid) {
            reason = answer;
        }
    }
    // Only the local player's own orders show a message; for the rest the caller gets a plain
    // failure instead of the reason.
    if (!input.playerCommand || !WarloomHelper::IsLocalPlayerFaction(this)) {
        return ErrorMessage::failed;
    }
    gameMgr->GetService<IPlayerMessageHandler>()->OnErrorMessage(
        {.message = reason, .source = this, .target = input.target.instance});
    return reason;
}

} // namespace Warloom
