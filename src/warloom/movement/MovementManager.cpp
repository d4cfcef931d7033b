/*
 * Turns move orders into places on the ground and hands these to the units. SetPathDestination
 * only packs an order and sends it as input, while SetPathDestinationLocal carries one out: it
 * releases the units' reserved spots, has the formation handlers generate places, and passes one
 * to each unit's movement component. The generating overloads meet in FillFormations, which goes
 * from one formation to its fallback until there are enough places. Init must run before the rest,
 * as it fetches the services and handlers they use.
 */
#include "warloom/movement/MovementManager.h"

#include "warloom/construction/contracts/IAddableUnit.h"
#include "warloom/entities/contracts/IAttackComponent.h"
#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/match/helpers/Entities.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Shortcuts.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementController.h"
#include "warloom/movement/contracts/IMovementFormationHandler.h"
#include "warloom/movement/contracts/IMovementSystem.h"
#include "warloom/movement/contracts/IMovementTargetPositionMarker.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/contracts/MovementFormationSelector.h"
#include "warloom/movement/formations/Ring.h"

namespace Warloom {

namespace {

/// A unit's own reservation must not stand in the way of its next place.
void ReleaseSpot(const IEntity& entity) {
    entity.MovementComponent()->TargetPositionMarker()->Toggle(false);
}

// The counterpart of ReleaseSpot for a unit that gets no new place: it reserves the ground where
// the unit stands now, not the spot it had before. Null is accepted because a member of a group
// can be gone by the time its turn comes.
void ReserveOwnSpot(const IEntity* entity) {
    if (entity) {
        entity->MovementComponent()->TargetPositionMarker()->Toggle(true, entity->Object().Position());
    }
}

// Gives an iterator, so that MoveGroup can erase the place it hands out. On an empty list that is
// the end, which must not be read, so callers test for empty first. Squared distances suffice for
// comparing: from x = 0, a place at -3 (9) wins over one at 5 (25).
auto Nearest(std::vector<Vector3>& places, const IEntity& entity) {
    return std::ranges::min_element(places, {}, [from = entity.Object().Position()](Vector3 place) {
        return Engine::SqrDistance(place, from);
    });
}

// The part that single and group orders share. The offset radius travels as the float value and
// the flags of the movement source as one integer mask.
template <class T> CommandInput MoveCommand(InputMode sourceMode, const SetPathDestinationData<T>& data) {
    return {.sourceMode = sourceMode,
            .targetMode = InputMode::movement,
            .targetPosition = data.destination,
            .intValues = IInputManager::ToIntValues(static_cast<int>(data.mvtSource.BooleansToMask())),
            .floatValue = data.offsetRadius,
            .playerCommand = data.mvtSource.playerCommand};
}

/// Makes passes of one formation until all have a place, the handler fails or too many passes were empty.
ErrorMessage FillFormation(IMovementFormationHandler& handler, const PathDestinationInputData& input,
                           int& amount, float offset, std::vector<Vector3>& places) {
    // Nothing here lowers `amount`; the loop relies on the handler to count it down as it adds
    // places.
    for (int emptyPasses = 0; amount > 0;) {
        int generated = 0;
        const ErrorMessage error = handler.GeneratePathDestinations(input, amount, offset, places, generated);
        // Deliberately tested before this pass counts: three tolerated empty passes make four.
        if (error != ErrorMessage::none || emptyPasses >= handler.MaxEmptyAttempts()) {
            // When the empty passes run out, this returns none although `amount` is still above 0.
            // Callers must look at `amount` or at the places to learn whether all were found.
            return error;
        }
        // A pass that finds something does not reset the count, so the limit applies to all empty
        // passes together and not just to consecutive ones.
        emptyPasses += generated == 0 ? 1 : 0;
    }
    return ErrorMessage::none;
}

} // namespace

void MovementManager::Describe(Engine::Class<MovementManager>& type) {
    type.Field("stoppingDistance", &MovementManager::stoppingDistance);
    type.Field("enableHeightSpecificStoppingDistance",
               &MovementManager::enableHeightSpecificStoppingDistance);
    type.Field("heightSpecificStoppingDistance", &MovementManager::heightSpecificStoppingDistance);
    type.Field("movementTargetEffectTemplate", &MovementManager::movementTargetEffectTemplate);
}

void MovementManager::Init(IGameManager& gameMgr) {
    inputMgr = gameMgr.GetService<IInputManager>();
    terrainMgr = gameMgr.GetService<ITerrainManager>();
    effectObjPool = gameMgr.GetService<IEffectObjectPool>();
    logger = gameMgr.GetService<IGameLoggingService>();
    gridSearch = gameMgr.GetService<IGridSearchHandler>();
    attackMgr = gameMgr.GetService<IAttackManager>();
    audioMgr = gameMgr.GetService<IGameAudioManager>();

    // The movement system and the formation handlers are components of this same object, unlike
    // the services above. Without a system, Init stops here and no handler is registered.
    mvtSystem = GetComponent<IMovementSystem>();
    if (!logger->RequireValid(mvtSystem,
                              "[MovementManager] A component that implements the 'IMovementSystem' interface "
                              "interface must be attached to the object.")) {
        return;
    }
    for (IMovementFormationHandler* handler : GetComponents<IMovementFormationHandler>()) {
        handler->Init(gameMgr);
        const MovementFormationType* type = handler->FormationType();
        // A handler without a type, or with one that is already taken, is logged and left out. Of
        // two handlers for one type, the first in component order stays.
        if (logger->RequireTrue(
                type && !formationHandlers.Contains(type),
                "[MovementManager] Every formation handler needs a formation type of its own.", handler)) {
            formationHandlers.Set(type, handler);
        }
    }
}

IEffectObject* MovementManager::MovementTargetEffect() const {
    return movementTargetEffectTemplate ? movementTargetEffectTemplate->GetComponent<IEffectObject>()
                                        : nullptr;
}

IMovementSystem* MovementManager::MvtSystem() const {
    return mvtSystem;
}

ErrorMessage MovementManager::SetPathDestination(SingleMoveData data) {
    const MovementSource& source = data.mvtSource;
    CommandInput command = MoveCommand(InputMode::entity, data);
    if (source.sourceTargetComponent) {
        command.code = source.sourceTargetComponent->Code();
    }
    // Added even when a code on either side is missing, so the code of the addable unit always
    // follows the separator. With only that unit, the text is the separator and then its code.
    command.code += WarloomHelper::STR_SEPARATOR_L1;
    if (source.targetAddableUnit) {
        command.code += source.targetAddableUnit->Code();
    }
    // An order without a source is still sent, with a zero position; SetPathDestinationLocal is
    // where a missing source is refused.
    command.sourcePosition = data.source ? data.source->Object().Position() : Vector3();
    command.opPosition = source.targetAddableUnitPosition;
    return inputMgr->SendInput(std::move(command), data.source.Get(), data.target);
}

ErrorMessage MovementManager::SetPathDestination(GroupMoveData data) {
    // A lone unit goes out as a single order, which also carries the source position and the codes
    // of the target component and addable unit. The group command has none of these.
    if (data.source.size() == 1) {
        return SetPathDestination(SingleMoveData{data.source.front(), data.destination, data.offsetRadius,
                                                 data.target, data.mvtSource});
    }
    return inputMgr->SendInput(MoveCommand(InputMode::entityGroup, data), data.source, data.target);
}

ErrorMessage MovementManager::SetPathDestinationLocal(SingleMoveData data) {
    if (!data.source) {
        logger->LogError("[MovementManager] Can not move an invalid data.source!");
        return ErrorMessage::invalid;
    }
    IEntity& entity = *data.source;
    // Asked before the spot is released, so a unit that can't move keeps its reservation.
    if (!entity.CanMove(data.mvtSource.playerCommand)) {
        return ErrorMessage::mvtDisabled;
    }
    ReleaseSpot(entity);
    const std::optional<Vector3> place = ChoosePlace(data);
    // The old reservation is already gone here, so the unit has to reserve its present position or
    // others could be sent there.
    if (!place) {
        ReserveOwnSpot(&entity);
        return ErrorMessage::mvtTargetPositionNotFound;
    }
    // Comes before the movement component answers, so the player sees and hears the order even if
    // that component then returns an error.
    Acknowledge(entity, data);
    return entity.MovementComponent()->OnPathDestination({*place, data.target, data.destination},
                                                         data.mvtSource);
}

std::optional<Vector3> MovementManager::ChoosePlace(const SingleMoveData& data) {
    IEntity& entity = *data.source;
    IMovementComponent& movement = *entity.MovementComponent();
    Vector3 position = data.destination;
    // The exact destination is taken only without an offset, and only where the terrain gives a
    // height and nothing is in the way. Both checks may write to `position`, so the place returned
    // can differ from the one ordered, and the search below starts from whatever they left.
    if (data.offsetRadius <= 0 && terrainMgr->SampleHeight(position, movement, position.y) &&
        IsPositionClear(position, movement, data.mvtSource.playerCommand) == ErrorMessage::none) {
        return position;
    }
    // The shared member list will do here, because the chosen place is copied out before the unit
    // gets its order and can cause further ones.
    GeneratePathDestination(entity, {position, data.target, data.destination}, movement.Formation(),
                            data.offsetRadius, data.mvtSource, pathDestinations, {}, {});
    // The list decides and not the error code: a search that ended in an error may still have
    // found a usable place.
    return pathDestinations.empty() ? std::nullopt : std::optional(*Nearest(pathDestinations, entity));
}

ErrorMessage MovementManager::SetPathDestinationLocal(GroupMoveData data) {
    if (!logger->RequireValid(
            data.source,
            "[MovementManager] Some or all entities that are attempting to move are invalid!!")) {
        return ErrorMessage::invalid;
    }
    const auto byCode = WarloomHelper::SortEntitiesByCode(
        data.source, [&](const IEntity* entity) { return entity->CanMove(data.mvtSource.playerCommand); });
    std::vector<Group> groups;
    std::ranges::copy(byCode.Values(), std::back_inserter(groups));
    // Groups with a lower priority value choose their places first. The sort is stable, so equal
    // ones keep their order by code: A, B and C with priorities 2, 1 and 1 move as B, C, A.
    std::ranges::stable_sort(groups, {}, [](const Group& group) {
        return group.front()->MovementComponent()->MovementPriority();
    });
    for (const Group& group : groups) {
        // The first group without any place ends the whole order. Groups before it are already on
        // their way and stay so, those after it are left untouched, and nothing is acknowledged.
        if (!MoveGroup(group, data)) {
            logger->LogError("[Movement Manager] Unable to determine path destination! Please follow error "
                             "trace to find the movement's data.mvtSource!");
            return ErrorMessage::mvtTargetPositionNotFound;
        }
    }
    if (!data.source.empty()) {
        // Done once for the whole order, on behalf of the first unit in it, so that a large
        // selection does not spawn an effect and play a sound for every group.
        Acknowledge(*data.source.front(), data);
    }
    return ErrorMessage::none;
}

bool MovementManager::MoveGroup(const Group& group, const GroupMoveData& data) {
    // All spots are released before any place is sought, since the old spot of one member could
    // otherwise block the new place of another.
    for (const Ref<IEntity>& entity : group) {
        ReleaseSpot(*entity);
    }
    std::vector<Vector3> places; // Its own list: a unit that takes its place may give further orders.
    GeneratePathDestination(group, {data.destination, data.target},
                            group.front()->MovementComponent()->Formation(), data.offsetRadius,
                            data.mvtSource, places, {});
    // Read now, because the loop below takes places out of the list.
    const bool anyPlace = !places.empty();
    // Computed from all units of the order and not just this group, so that groups of different
    // codes share one heading.
    const Vector3 heading = Engine::Flat(WarloomHelper::GetEntitiesDirection(data.source, data.destination));
    for (const Ref<IEntity>& entity : group) {
        // An entity can turn null during this loop, as the order given to an earlier unit may set
        // off other code. A living unit for which no place is left reserves the ground it stands
        // on.
        if (!entity || places.empty()) {
            ReserveOwnSpot(entity);
            continue;
        }
        // Around a target each unit takes the nearest place left. On open ground the places are
        // handed out in the order in which the formation generated them.
        const auto place = data.target ? Nearest(places, *entity) : places.begin();
        // The third value is the unit's own place moved by the common heading. With a heading of
        // (0, 0, 1), units placed at x = 4 and x = 6 get points at x = 4 and x = 6, each one
        // further along z, so the directions stay parallel.
        if (entity->MovementComponent()->OnPathDestination({*place, data.target, *place + heading},
                                                           data.mvtSource) == ErrorMessage::none) {
            // Erased only once the unit has accepted it; a place that one unit refuses is offered
            // to the next.
            places.erase(place);
        } else {
            ReserveOwnSpot(entity);
        }
    }
    // Tells whether the formation found any place at all, not whether a unit accepted one.
    return anyPlace;
}

template <class T> void MovementManager::Acknowledge(IEntity& entity, const SetPathDestinationData<T>& data) {
    // Feedback is only for orders that the local player gives to units of their own faction, and
    // only for a bare position; an order with a target gets none here.
    if (!data.mvtSource.playerCommand || data.target || !WarloomHelper::IsLocalPlayerFaction(&entity)) {
        return;
    }
    const IAttackComponent* attack = entity.FirstActiveAttackComponent();
    // The attack effect needs all three: the request, an active attack component, and attack-move
    // enabled on it. Otherwise the ordinary movement effect is shown.
    const bool isAttackMove = data.mvtSource.isMoveAttackRequest && attack && attack->IsAttackMoveEnabled();
    effectObjPool->Spawn(isAttackMove ? attackMgr->AttackMoveTargetEffect() : MovementTargetEffect(),
                         data.destination);
    if (IMovementComponent* movement = entity.MovementComponent()) {
        audioMgr->PlaySFX(movement->OrderAudio(), &entity);
    }
}

ErrorMessage MovementManager::GeneratePathDestination(IEntity& entity, TargetData<IEntity> target,
                                                      const MovementFormationSelector& formationSelector,
                                                      float offset, MovementSource source,
                                                      std::vector<Vector3>& places,
                                                      PathDestinationCondition condition, PlaceReach reach) {
    const Vector3 direction = Engine::Normalized(target.position - entity.Object().Position());
    return GeneratePathDestination(entity, 1, direction, target, formationSelector, offset, source, places,
                                   condition, reach);
}

// The first entity stands for all: its movement component and terrain areas are used for every
// place, so the list should hold units of a like kind, as MoveGroup's lists by code do. An empty
// list makes at() throw.
ErrorMessage MovementManager::GeneratePathDestination(const std::vector<Ref<IEntity>>& entities,
                                                      TargetData<IEntity> target,
                                                      const MovementFormationSelector& formationSelector,
                                                      float offset, MovementSource source,
                                                      std::vector<Vector3>& places,
                                                      PathDestinationCondition condition) {
    return GeneratePathDestination(*entities.at(0), static_cast<int>(entities.size()),
                                   WarloomHelper::GetEntitiesDirection(entities, target.position), target,
                                   formationSelector, offset, source, places, condition, {});
}

ErrorMessage MovementManager::GeneratePathDestination(IEntity& refMvtSource, int amount, Vector3 direction,
                                                      TargetData<IEntity> target,
                                                      const MovementFormationSelector& formationSelector,
                                                      float offset, MovementSource source,
                                                      std::vector<Vector3>& places,
                                                      PathDestinationCondition condition, PlaceReach reach) {
    // Cleared before any check, so a request that fails early leaves an empty list and not the
    // places of an earlier one.
    places.clear();
    if (!formationSelector.type) {
        logger->LogError(Format("[MovementManager] Requesting path destinations for entity of code '{0}' "
                                "with invalid formation type!",
                                refMvtSource.Code()));
        return ErrorMessage::invalid;
    }
    IMovementComponent& movement = *Ref(refMvtSource.MovementComponent());
    // The position is both input and result. `target` is a copy, so the caller's own target does
    // not change.
    terrainMgr->GetTerrainAreaPosition(target.position, movement.TerrainAreas(), target.position);
    return FillFormations({&movement, target, Engine::Flat(direction), source, &formationSelector, condition,
                           source.playerCommand, reach},
                          amount, offset, places);
}

// A type that no handler was registered for in Init is logged and gives null, which ends the loop
// of FillFormations.
IMovementFormationHandler* MovementManager::HandlerOf(const MovementFormationType& type) const {
    const Ref<IMovementFormationHandler>* handler = formationHandlers.Find(&type);
    if (!handler) {
        logger->LogError(
            Format("[MovementManager] Requesting path destinations for formation of type: '{0}' but no "
                   "suitable component that implements 'IMovementFormationHandler' is found!",
                   type.Key()));
        return nullptr;
    }
    return *handler;
}

ErrorMessage MovementManager::FillFormations(PathDestinationInputData input, int amount, float offset,
                                             std::vector<Vector3>& places) {
    // Declared outside the loop because the input keeps a pointer to it from one round to the
    // next.
    MovementFormationSelector fallback;
    std::vector<const MovementFormationType*> attemptedTypes;
    const PlaceReach reach = input.reach;
    while (IMovementFormationHandler* handler = HandlerOf(*input.formationSelector->type)) {
        MovementFormationType* next = handler->FallbackFormationType();
        // The chain ends at a formation that has no fallback, names itself, or names one already
        // tried, so it can't go round forever. If rows fall back to circles and circles to rows,
        // rows are tried, then circles as the last.
        const bool isLast =
            !next || next == handler->FormationType() || std::ranges::count(attemptedTypes, next) > 0;
        // The requested reach applies to the last formation only; those before it work with the
        // default one.
        input.reach = isLast ? reach : PlaceReach{};
        // `amount` carries over, so a fallback only fills what is missing: if 10 places are wanted
        // and the first formation finds 6, the next one is asked for 4.
        const ErrorMessage error = FillFormation(*handler, input, amount, offset, places);
        // Only the error of the last formation reaches the caller. An earlier one that fails just
        // passes the rest on to its fallback.
        if (isLast) {
            return error;
        }
        if (amount <= 0) {
            return ErrorMessage::none;
        }
        attemptedTypes.push_back(handler->FormationType());
        // The type changes while the properties of the requested formation are kept. From the
        // second fallback on, the right side reads `fallback` itself, which works because the new
        // value is built before it is assigned.
        fallback = {next, input.formationSelector->properties};
        input.formationSelector = &fallback;
    }
    return ErrorMessage::invalid;
}

// Searches the circle of radius `range` around the origin, slot by slot, and takes the first one
// that is clear.
ErrorMessage MovementManager::GeneratePathDestination(Vector3 originPosition, float range,
                                                      IMovementComponent& refMvtComp,
                                                      Vector3& targetPosition) {
    // Set in advance, so even a failed search leaves the caller a random point within the range.
    // That point has been checked neither for terrain nor for other units.
    targetPosition = originPosition + Engine::Random::InsideUnitSphere() * range;
    const int fitting = Ring::CountFor(range, 2 * refMvtComp.GetEntity()->Radius());
    // At least one slot is tried, even when the range is too small for the unit's diameter.
    const int count = fitting == 0 ? 1 : fitting;
    const Ring ring(originPosition, range, count);
    for (int slot = 0; slot < count; ++slot) {
        // A copy for this slot, as the checks may move it. The result is written only once they
        // have all passed.
        Vector3 place = ring.Place(slot);
        if (terrainMgr->SampleHeight(place, refMvtComp, place.y) &&
            IsPositionClear(place, refMvtComp, false) == ErrorMessage::none) {
            targetPosition = place;
            return ErrorMessage::none;
        }
    }
    return ErrorMessage::invalid;
}

bool MovementManager::TryGetMovablePosition(Vector3 center, float radius, Engine::NavAreaMask areaMask,
                                            Vector3& movablePosition) {
    return mvtSystem->TryGetValidPosition(center, radius, areaMask, movablePosition);
}

bool MovementManager::GetRandomMovablePosition(IEntity* entity, Vector3 origin, float range,
                                               Vector3& targetPosition, bool playerCommand) {
    if (!Engine::Exists(entity)) {
        return false;
    }
    // From here on, a unit that can't move or finds no height at the random point yields its own
    // position together with false.
    targetPosition = entity->Object().Position();
    if (!entity->CanMove()) {
        return false;
    }
    IMovementComponent& movement = *entity->MovementComponent();
    Vector3 point = origin + Engine::Random::InsideUnitSphere() * range;
    // The order matters: the height is put into `point` first, the navigation search starts from
    // there, and the reservation check then runs on what it found. If that last check fails,
    // `targetPosition` holds the rejected place, so it counts only when the answer is true.
    return terrainMgr->SampleHeight(point, movement, point.y) &&
           TryGetMovablePosition(point, range, movement.Controller()->NavigationAreaMask(), targetPosition) &&
           IsPositionClear(targetPosition, movement, playerCommand) == ErrorMessage::none;
}

ErrorMessage MovementManager::IsPositionClear(Vector3& targetPosition, float agentRadius,
                                              Engine::NavAreaMask navAreaMask, TerrainAreaMask areasMask,
                                              bool playerCommand) {
    // Reservations are checked first, at the position as it was passed in, and their error is
    // returned unchanged, so the caller can tell a reserved place from one that navigation rules
    // out.
    if (const ErrorMessage error =
            gridSearch->IsPositionReserved(targetPosition, agentRadius, areasMask, playerCommand);
        error != ErrorMessage::none) {
        return error;
    }
    // The position is input and output at once: on success it may have been moved to the point
    // that the movement system found within the agent's radius.
    return TryGetMovablePosition(targetPosition, agentRadius, navAreaMask, targetPosition)
               ? ErrorMessage::none
               : ErrorMessage::mvtPositionNavigationOccupied;
}

ErrorMessage MovementManager::IsPositionClear(Vector3& targetPosition, IMovementComponent& refMvtComp,
                                              bool playerCommand) {
    const IMovementController& controller = *Ref(refMvtComp.Controller());
    // The radius and navigation areas come from the unit's controller, but the terrain areas from
    // its movement component.
    return IsPositionClear(targetPosition, controller.Radius(), controller.NavigationAreaMask(),
                           refMvtComp.AreasMask(), playerCommand);
}

bool MovementManager::IsPositionReached(Vector3 inputPosition, Vector3 targetPosition) const {
    const Vector3 offset = inputPosition - targetPosition;
    // The separate height limit lets a unit arrive although its height differs from the target's.
    // With a stopping distance of 0.5 and a height limit of 2, an offset of (0.3, 1.5, 0) counts
    // as reached; by plain distance it is about 1.53 and does not. Both limits are inclusive.
    if (!enableHeightSpecificStoppingDistance) {
        return Engine::Length(offset) <= stoppingDistance;
    }
    return Engine::Length(Engine::Flat(offset)) <= stoppingDistance &&
           std::abs(offset.y) <= heightSpecificStoppingDistance;
}

} // namespace Warloom
