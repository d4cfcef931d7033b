/*
 * Turns a CommandInput into the local call that carries it out. Launch branches on the source mode
 * and finds the source entity where one is needed; the branch then picks the call by target mode.
 * The input's fields change meaning with the branch: `code` can be creation parameters, component
 * codes or the keys of a group, and `intValues` can hold flags, a faction ID or a health value. A
 * command with an unknown source or mode is logged and dropped, and the caller gets no result.
 * Init must run first, as it supplies the services.
 */
#include "warloom/match/commands/CommandLauncher.h"

#include "warloom/construction/contracts/IAddableUnit.h"
#include "warloom/construction/contracts/IBuildingManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/IUnitManager.h"
#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IBuildingHealth.h"
#include "warloom/entities/contracts/IEntityTargetComponent.h"
#include "warloom/entities/contracts/IResource.h"
#include "warloom/entities/contracts/IResourceHealth.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/entities/contracts/IUnitHealth.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/entities/contracts/InitResourceParameters.h"
#include "warloom/entities/contracts/InitUnitParameters.h"
#include "warloom/match/commands/EntityKeys.h"
#include "warloom/match/commands/SpawnableTemplates.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/ITimeModifier.h"
#include "warloom/match/helpers/Shortcuts.h"
#include "warloom/movement/contracts/IMovementManager.h"

namespace Warloom {

namespace {

// Returns void, so a void function can log and leave in one statement with `return Reject(...)`.
template <class... Arguments> void Reject(std::string_view reason, const Arguments&... arguments) {
    WarloomHelper::LogError("[InputManager] " + Format(reason, arguments...));
}

void RejectTargetMode(const CommandInput& input) {
    Reject("Invalid input target mode of ID: {0} for input source mode: {1}!",
           static_cast<int>(input.targetMode), input.sourceMode);
}

// Logs the missing service itself, so a caller needs only the `if` around its use.
template <class Service> bool IsPresent(const Service* service) {
    if (!service) {
        Reject("Unable to launch a command without a service of type '{0}'!", Engine::TypeName<Service>());
    }
    return service != nullptr;
}

// Find gives a pointer to the stored Ref, so both an unknown code and an empty Ref come out as
// null here.
template <class Part> Part* FindPart(const PartsByCode<Part>& parts, std::string_view code) {
    const Ref<Part>* part = parts.Find(code);
    return part ? part->Get() : nullptr;
}

// For commands that cannot go on without the component. MoveOne uses FindPart instead, because its
// parts are optional.
template <class Part> Part* RequirePart(const PartsByCode<Part>& parts, const CommandInput& input) {
    Part* part = FindPart(parts, input.code);
    if (!part) {
        Reject("The entity of key {0} has no component of code '{1}'!", input.sourceID, input.code);
    }
    return part;
}

/// Null when the entity is not of that kind. A resource building has a health of each of its two.
IEntityHealth* HealthOfKind(IEntity& entity, EntityType kind) {
    // The kind comes from the command and not from the entity. An entity that is both building and
    // resource gives its building health for EntityType::building and its resource health for
    // EntityType::resource.
    if (const auto* unit = kind == EntityType::unit ? As<IUnit>(&entity) : nullptr) {
        return unit->GetUnitHealth();
    }
    if (const auto* building = kind == EntityType::building ? As<IBuilding>(&entity) : nullptr) {
        return building->GetBuildingHealth();
    }
    const auto* resource = kind == EntityType::resource ? As<IResource>(&entity) : nullptr;
    return resource ? resource->GetResourceHealth() : nullptr;
}

} // namespace

// No service is tested here. IsPresent does that when a command needs one, so a null service stops
// only the commands that use it.
void CommandLauncher::Init(IGameManager& manager, IInputManager& pipeline) {
    gameMgr = &manager;
    inputMgr = &pipeline;
    unitMgr = manager.GetService<IUnitManager>();
    buildingMgr = manager.GetService<IBuildingManager>();
    resourceMgr = manager.GetService<IResourceManager>();
    mvtMgr = manager.GetService<IMovementManager>();
    attackMgr = manager.GetService<IAttackManager>();
    timeModifier = manager.GetService<ITimeModifier>();
}

void CommandLauncher::Launch(const CommandInput& input) const {
    // The modes that act on one entity share this lookup. FindSource has logged the reason when it
    // returns null, so nothing more is reported here.
    const auto withSource = [&](auto launch) {
        if (IEntity* source = FindSource(input)) {
            (this->*launch)(input, *source);
        }
    };
    switch (input.sourceMode) {
    case InputMode::create: return withSource(&CommandLauncher::LaunchCreation);
    case InputMode::entity: return withSource(&CommandLauncher::LaunchOnEntity);
    case InputMode::health: return withSource(&CommandLauncher::LaunchOnHealth);
    // A group reads its members from `code`, and the match commands below have no source entity,
    // so these modes bypass FindSource.
    case InputMode::entityGroup: return LaunchOnGroup(input);
    case InputMode::faction:
    case InputMode::master: return LaunchOnMatch(input);
    default: return Reject("Undefined input source type of ID: {0}!", static_cast<int>(input.sourceMode));
    }
}

IEntity* CommandLauncher::FindSource(const CommandInput& input) const {
    // A template has joined no match: it can only be copied.
    if (input.isSourceTemplate && input.sourceMode != InputMode::create) {
        Reject("Unable to launch a command of source mode {0} on the entity prefab of ID: {1}; a prefab is "
               "only a source to create from!",
               input.sourceMode, input.sourceID);
        return nullptr;
    }
    // The same sourceID is read in one of two ways: as the ID of a template or as the key of an
    // instance. The flag must therefore be right, or the ID is looked up in the wrong set.
    IEntity* source = input.isSourceTemplate ? templates.At(input.sourceID) : keys.Find(input.sourceID);
    if (!source) {
        Reject("Unable to get prefab ({0}) or instance ({1}) of ID: {2}", input.isSourceTemplate,
               !input.isSourceTemplate, input.sourceID);
    }
    return source;
}

void CommandLauncher::LaunchCreation(const CommandInput& input, IEntity& source) const {
    switch (input.targetMode) {
    case InputMode::unit:
        return CreateEntity<IUnit, InitUnitParametersInput>(input, source, unitMgr,
                                                            &IUnitManager::CreateUnitLocal);
    case InputMode::building:
        return CreateEntity<IBuilding, InitBuildingParametersInput>(
            input, source, buildingMgr, &IBuildingManager::CreatePlacedBuildingLocal);
    case InputMode::resource:
        return CreateEntity<IResource, InitResourceParametersInput>(input, source, resourceMgr,
                                                                    &IResourceManager::CreateResourceLocal);
    default: return RejectTargetMode(input);
    }
}

// Kind is the interface the source must have, Parameters reads `code`, and `create` is the
// service's member to call. A building sent with InputMode::unit fails the cast to IUnit and
// creates nothing. In this branch opPosition holds Euler angles for the rotation, not a position.
template <class Kind, class Parameters, class Service, class Create>
void CommandLauncher::CreateEntity(const CommandInput& input, IEntity& source, Service* service,
                                   Create create) const {
    Kind* original = As<Kind>(&source);
    // Empty when the text cannot be read. Both results are worked out before either is tested, and
    // a failed cast is reported ahead of unreadable parameters.
    const std::optional<Parameters> parameters = Parameters::FromJson(input.code);
    if (!original) {
        Reject("Unable to create a {0} from the entity of code '{1}'!", input.targetMode, source.Code());
    } else if (!parameters) {
        Reject("Unable to read the creation parameters for the entity of code '{0}'!", source.Code());
    } else if (IsPresent(service)) {
        (service->*create)(*original, input.sourcePosition, Engine::Euler(input.opPosition),
                           parameters->ToParams(*inputMgr));
    }
}

void CommandLauncher::LaunchOnEntity(const CommandInput& input, IEntity& source) const {
    // The meaning of the pair follows the target mode. `first` is a faction ID, an on/off value,
    // the flags of a target or the ID of an action; `second` is the flags of an action or the mode
    // of an attack. For movement and attack, `first` holds flags that Move and Attack read from
    // the input themselves.
    const auto [first, second] = input.intValues;
    switch (input.targetMode) {
    case InputMode::setFaction: source.SetFactionLocal(keys.Find(input.targetID), first); return;
    case InputMode::setComponentActive:
        if (auto* component = RequirePart(source.EntityComponents(), input)) {
            // Only 1 switches the component on; 0, 2 or any other number switches it off.
            component->SetActiveLocal(first == 1, input.playerCommand);
        }
        return;
    case InputMode::setComponentTarget:
        if (auto* component = RequirePart(source.EntityTargetComponents(), input)) {
            component->SetTargetLocal(ToRequest(input, first));
        }
        return;
    case InputMode::launchComponentAction:
        if (auto* component = RequirePart(source.EntityComponents(), input)) {
            // The action ID is narrowed to eight bits, so IDs must lie between 0 and 255: 256
            // would arrive as 0. As `first` is taken by the ID, the flags of the request come from
            // `second`.
            component->LaunchActionLocal(static_cast<std::uint8_t>(first), ToRequest(input, second));
        }
        return;
    case InputMode::movement: return MoveOne(input, source);
    case InputMode::attack:
        // Only what is particular to a single attacker is set here; Attack fills in the target and
        // the flags. The attack type comes from opCode, as `code` is not read for this mode.
        return Attack(input, SingleLaunchAttackData{.source = &source,
                                                    .mode = static_cast<LaunchAttackTypeMode>(second),
                                                    .attackTypeCode = input.opCode});
    default: return RejectTargetMode(input);
    }
}

// The component code in the request is opCode, because `code` has already served to find the
// component that receives it. The flags are a parameter since they sit in `first` for a target and
// in `second` for an action.
SetTargetInputData CommandLauncher::ToRequest(const CommandInput& input, int flags) const {
    SetTargetInputData request{.componentCode = input.opCode,
                               .target = {input.targetPosition, keys.Find(input.targetID), input.opPosition},
                               .playerCommand = input.playerCommand};
    request.SetBooleans(static_cast<SetTargetInputDataBooleans>(flags));
    return request;
}

void CommandLauncher::MoveOne(const CommandInput& input, IEntity& source) const {
    const std::string_view code = input.code;
    // `code` carries up to two component codes with a separator of one character between them.
    // Writing / for it, carry/board is split at index 5 into carry and board. With carry alone,
    // find gives npos, so the substr below takes the whole text and the second code is empty.
    const std::size_t separator = code.find(WarloomHelper::STR_SEPARATOR_L1);
    const std::string_view addableCode =
        separator == std::string_view::npos ? "" : code.substr(separator + 1);

    SingleMoveData order{.source = &source};
    // An unknown code leaves null here without a log entry, and the move still goes ahead.
    order.mvtSource.sourceTargetComponent =
        FindPart(source.EntityTargetComponents(), code.substr(0, separator));
    // The addable unit is a part of the target, so the second code is looked up there and not on
    // the source. Without a target the field keeps its default.
    if (const IEntity* target = keys.Find(input.targetID)) {
        order.mvtSource.targetAddableUnit = FindPart(target->AddableUnitComponents(), addableCode);
    }
    order.mvtSource.targetAddableUnitPosition = input.opPosition;
    Move(input, order);
}

void CommandLauncher::LaunchOnGroup(const CommandInput& input) const {
    std::vector<Ref<IEntity>> group = keys.FromKeyString(input.code);
    // An empty group ends the command without a log entry. This comes before the target mode is
    // read, so an invalid mode goes unreported too.
    if (group.empty()) {
        return;
    }
    switch (input.targetMode) {
    // The list is moved into the order, so `group` must not be read afterwards; each case returns
    // at once.
    case InputMode::movement: return Move(input, GroupMoveData{.source = std::move(group)});
    case InputMode::attack: return Attack(input, GroupLaunchAttackData{.source = std::move(group)});
    default: return RejectTargetMode(input);
    }
}

// Adds what single and group moves have in common; the type of the order then selects the
// manager's overload. The order is taken by value so that it can be filled in here and moved on.
// Code that is specific to one kind of move belongs in the caller.
template <class Order> void CommandLauncher::Move(const CommandInput& input, Order order) const {
    order.destination = input.targetPosition;
    order.offsetRadius = input.floatValue;
    order.target = keys.Find(input.targetID);
    order.mvtSource.playerCommand = input.playerCommand;
    order.mvtSource.SetBooleans(static_cast<MovementSourceBooleans>(input.intValues.Item1));
    if (IsPresent(mvtMgr)) {
        mvtMgr->SetPathDestinationLocal(std::move(order));
    }
}

// The counterpart of Move for attacks, shared by a single attacker and a group.
template <class Order> void CommandLauncher::Attack(const CommandInput& input, Order order) const {
    // A target that is not an IFactionEntity comes out as null, and the order still goes to the
    // manager with its targetPosition.
    order.targetEntity = As<IFactionEntity>(keys.Find(input.targetID));
    order.targetPosition = input.targetPosition;
    order.playerCommand = input.playerCommand;
    order.SetBooleans(static_cast<LaunchAttackBooleans>(input.intValues.Item1));
    if (IsPresent(attackMgr)) {
        attackMgr->LaunchAttackLocal(std::move(order));
    }
}

void CommandLauncher::LaunchOnHealth(const CommandInput& input, IEntity& source) const {
    // The first number selects which health of the entity is meant, and the second is the amount
    // or, for healthDestroy, a flag.
    const auto [kind, value] = input.intValues;
    IEntityHealth* health = HealthOfKind(source, static_cast<EntityType>(kind));
    if (!health) {
        return Reject("Invalid source entity type of ID: {0}!", kind);
    }
    // In this branch targetID names the entity behind the change, not a target. It is not checked,
    // so the calls below are given null when no entity has that key.
    IEntity* cause = keys.Find(input.targetID);
    switch (input.targetMode) {
    case InputMode::healthSetMax: health->SetMaxLocal({value, cause}); return;
    case InputMode::healthAddCurr: health->AddLocal({value, cause}, false); return;
    // A value of 1 passes true, and any other number passes false.
    case InputMode::healthDestroy: health->DestroyLocal(value == 1, cause); return;
    default: return RejectTargetMode(input);
    }
}

void CommandLauncher::LaunchOnMatch(const CommandInput& input) const {
    // The modes are valid only in these pairs. A faction source with setTimeModifier, for example,
    // matches neither test and is rejected at the end.
    if (input.sourceMode == InputMode::faction && input.targetMode == InputMode::factionDestroy) {
        if (IsPresent(gameMgr)) {
            // Here the first number is the ID of the defeated faction.
            gameMgr->OnFactionDefeatedLocal(input.intValues.Item1);
        }
    } else if (input.sourceMode == InputMode::master && input.targetMode == InputMode::setTimeModifier) {
        if (IsPresent(timeModifier)) {
            // floatValue is the new modifier here, while Move reads the same field as the offset
            // radius.
            timeModifier->SetModifierLocal(input.floatValue, input.playerCommand);
        }
    } else {
        RejectTargetMode(input);
    }
}

} // namespace Warloom
