/*
 * Keeps one grid square's lists of entities, walkers, reservations and obstacles. An entity comes
 * in through Arrive and goes out through Leave, which also begin and end the listening to its
 * movement events. A movement start puts it among the walkers, which one routine checks on a
 * timer; Rehome has the next cell take a walker in before this one lets it go. Changes of
 * reservations and obstacles are told to the journal, if there is one, and HolderOf and
 * IsReservedByObstacle test spots against them. Init has to come first, as the routine needs the
 * grid and the logger.
 */
#include "warloom/movement/search/SearchCell.h"

#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementTargetPositionMarker.h"
#include "warloom/movement/contracts/ISearchObstacle.h"
#include "warloom/movement/search/ReservationJournal.h"

namespace Warloom {

namespace {

/// Subscribes `cell` to `event`, unless the cell `left` can hand its own subscription over: a walker's cells
/// follow one another as the last of its listeners, mostly, and there the order in which they are heard is
/// the same. Answers whether it was handed over.
template <class Event, class Handler>
bool SubscribeOrTakeOver(Event& event, SearchCell& cell, SearchCell* left, Handler handler) {
    // The answer has to reach the Leave of `left`: a subscription that was handed over is no
    // longer its own to end. If the hand-over is refused, this cell subscribes afresh and `left`
    // unsubscribes.
    if (left && event.HandOver(left, &cell, handler)) {
        return true;
    }
    event.Subscribe(&cell, handler);
    return false;
}

constexpr float PositionCheckSeconds = 0.1F;

template <class T> bool EraseFirst(std::vector<Ref<T>>& list, T& element) {
    const auto found = std::ranges::find(list, Ref<T>(&element));
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

int FactionOf(const IEntity& entity) {
    const auto* member = As<IFactionEntity>(&entity);
    return member ? member->FactionID() : SearchCell::NoFaction;
}

} // namespace

void SearchCell::Init(IGridSearchHandler& grid, IGameLoggingService& log, Int2D corner,
                      std::vector<SearchCell*> around, ReservationJournal* reservationJournal) {
    gridSearch = &grid;
    journal = reservationJournal;
    logger = &log;
    position = corner;
    const auto size = static_cast<float>(grid.CellSize());
    // The rect's second axis is world z: a corner of (20, 40) and a cell size of 10 cover x from
    // 20 to 30 and z from 40 to 50.
    bounds = {static_cast<float>(position.x), static_cast<float>(position.y), size, size};
    neighbors = std::move(around);
}

bool SearchCell::IsIn(Vector3 testPosition) const {
    return bounds.Contains({testPosition.x, testPosition.z});
}

void SearchCell::Add(IEntity& entity) {
    Arrive(entity, nullptr);
}

SearchCell::HandedOver SearchCell::Arrive(IEntity& entity, SearchCell* left) {
    // An entity whose object is destroyed without a death is never removed by name.
    EraseAt([this](std::size_t i) { return entities[i] == nullptr; });
    entities.emplace_back(&entity);
    factions.push_back(FactionOf(entity));
    objects.push_back(&entity.Object());
    HandedOver handed;
    if (IMovementComponent* movement = entity.MovementComponent()) {
        handed = Follow(*movement, left);
        handed.upgrade = SubscribeOrTakeOver(entity.EntityComponentUpgraded, *this, left,
                                             &SearchCell::HandleMovingEntityComponentUpgrade);
        // An entity that arrives in mid-walk raised its start before this cell listened, so it is
        // put among the walkers by hand.
        if (movement->HasTarget()) {
            HandleMovementStart(*movement);
        }
    }
    // Raised last, so that listeners find the lists complete. The search cache then drops the
    // searches that visited this cell.
    SearchCellUpdated.Raise(*this);
    return handed;
}

void SearchCell::Remove(IEntity& entity) {
    Leave(entity, {});
}

void SearchCell::Leave(IEntity& entity, HandedOver handed) {
    const auto found = std::ranges::find(entities, Ref<IEntity>(&entity));
    if (found != entities.end()) {
        // The index comes from `found`, which the erase from `entities` makes invalid, so that
        // list goes last.
        factions.erase(factions.begin() + (found - entities.begin()));
        objects.erase(objects.begin() + (found - entities.begin()));
        entities.erase(found);
    }
    // Comes before the test for empty `walkers` below, or the last walker would keep the routine
    // running.
    StopChecking(entity);
    if (IMovementComponent* movement = entity.MovementComponent()) {
        StopFollowing(*movement, handed);
        if (!handed.upgrade) {
            entity.EntityComponentUpgraded.Unsubscribe(this, &SearchCell::HandleMovingEntityComponentUpgrade);
        }
        if (walkers.empty()) {
            // The member is emptied before the stop. Rehome can lead here from within the routine
            // itself.
            std::exchange(entityPositionCheckRoutine, {}).Stop();
        }
    }
    SearchCellUpdated.Raise(*this);
}

void SearchCell::UpdateFaction(const IEntity& entity) {
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (entities[i] == &entity) {
            factions[i] = FactionOf(entity);
        }
    }
}

// Moves the kept ones forward in the three lists alike: of A, a destroyed one and C, C goes from
// index 2 to 1 and the size becomes 2. `kept` never runs ahead of `i`, so the test still reads an
// untouched entry.
template <class Test> void SearchCell::EraseAt(Test isErased) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (!isErased(i)) {
            entities[kept] = entities[i];
            factions[kept] = factions[i];
            objects[kept] = objects[i];
            ++kept;
        }
    }
    entities.resize(kept);
    factions.resize(kept);
    objects.resize(kept);
}

SearchCell::HandedOver SearchCell::Follow(IMovementComponent& movement, SearchCell* left) {
    // In this order: start, then stop.
    const bool start =
        SubscribeOrTakeOver(movement.MovementStart, *this, left, &SearchCell::HandleMovementStart);
    const bool stop =
        SubscribeOrTakeOver(movement.MovementStop, *this, left, &SearchCell::HandleMovementStop);
    return {.start = start, .stop = stop};
}

void SearchCell::StopFollowing(IMovementComponent& movement, HandedOver handed) {
    if (!handed.start) {
        movement.MovementStart.Unsubscribe(this, &SearchCell::HandleMovementStart);
    }
    if (!handed.stop) {
        movement.MovementStop.Unsubscribe(this, &SearchCell::HandleMovementStop);
    }
}

void SearchCell::HandleMovementStart(IMovementComponent& movement) {
    IEntity* entity = movement.GetEntity();
    // One that is listed already is not added again, or StopChecking, which erases a single entry,
    // would leave the other behind.
    if (std::ranges::find(walkers, Ref(entity), &Walker::entity) == walkers.end()) {
        walkers.push_back({entity, &entity->Object()});
    }
    if (!entityPositionCheckRoutine.IsRunning()) {
        entityPositionCheckRoutine = gridSearch->StartRoutine(EntityPositionCheck());
    }
}

void SearchCell::HandleMovementStop(IMovementComponent& movement) {
    if (movement.IsIdle()) { // An earlier listener may have sent it on its next walk.
        // The routine runs on even if this was the last walker; it is Leave that ends it.
        StopChecking(*movement.GetEntity());
    }
}

void SearchCell::StopChecking(const IEntity& entity) {
    if (const auto found = std::ranges::find(walkers, Ref(&entity), &Walker::entity);
        found != walkers.end()) {
        walkers.erase(found);
    }
}

void SearchCell::HandleMovingEntityComponentUpgrade(IEntity& /*entity*/,
                                                    const EntityComponentUpgradeEventArgs& args) {
    if (auto* successor = As<IMovementComponent>(args.targetComp)) {
        if (auto* replaced = As<IMovementComponent>(args.sourceComp)) {
            // The subscriptions belong to the component and not to the entity, so they have to
            // move to the successor. The empty flags mean that nothing was handed over and both
            // are ended here.
            StopFollowing(*replaced, {});
        }
        Follow(*successor);
    }
}

Routine SearchCell::EntityPositionCheck() {
    while (true) {
        co_await Engine::Seconds(PositionCheckSeconds);
        // Rehome uses the entity without a test for null, so destroyed ones have to go first.
        std::erase_if(walkers, [](const Walker& walker) { return walker.entity == nullptr; });
        // Each walker's object lies apart from the others', so each is read a few walkers ahead.
        constexpr std::size_t ReadAhead = 4;
        // `i` moves on only if the walker stayed. If the second of three leaves, the third slides
        // to index 1 and is looked at next; a plain increment would pass over it.
        for (std::size_t i = 0; i < walkers.size();) {
            if (i + ReadAhead < walkers.size()) {
                if (const SceneObject* ahead = walkers[i + ReadAhead].object) {
                    __builtin_prefetch(ahead->PoseAddress());
                    __builtin_prefetch(static_cast<const char*>(ahead->PoseAddress()) + 64);
                }
            }
            i += Rehome(walkers[i]) ? 0 : 1;
        }
    }
}

bool SearchCell::Rehome(const Walker& walker) {
    IEntity& entity = *walker.entity; // The walker leaves the list with it.
    const Vector3 entityPosition = walker.object->Position();
    if (IsIn(entityPosition)) {
        return false;
    }
    SearchCell* next = nullptr;
    // A walker for which no cell is found stays in this one and among its walkers, so the next
    // check tries again, and logs again if it still fails.
    if (gridSearch->TryGetSearchCell(entityPosition, next) != ErrorMessage::none) {
        logger->LogError(
            Format("[SearchCell] Unable to find a new search cell for unit of code {0} at position {1}!",
                   entity.Code(), entityPosition));
        return false;
    }
    // The argument is worked out first: the next cell lists the entity and takes over what
    // subscriptions it can, and then this one lets go of the rest. Leave erases the entry that
    // `walker` refers to, so it must not be read afterwards.
    Leave(entity, next->Arrive(entity, this));
    return true;
}

void SearchCell::Add(const IMovementTargetPositionMarker& marker) {
    const Reservation reservation{marker.Position(), marker.Radius() * marker.Radius(), marker.AreasMask(),
                                  &marker};
    const auto listed = std::ranges::find(reservations, &marker, &Reservation::marker);
    // A unit that halts where it already stands reserves its spot again: nothing has changed for the journal.
    const bool isSame = listed != reservations.end() && listed->position == reservation.position &&
                        listed->radiusSqrd == reservation.radiusSqrd &&
                        listed->areasMask == reservation.areasMask;
    if (journal && !isSame) {
        if (listed != reservations.end()) {
            // A marker that moved counts as two changes, the old reach gone and the new one come,
            // and the old has to be told before it is overwritten.
            journal->OnReservationChanged(listed->position, listed->radiusSqrd, true);
        }
        journal->OnReservationChanged(reservation.position, reservation.radiusSqrd, false);
    }
    (listed == reservations.end() ? reservations.emplace_back() : *listed) = reservation;
    ExtendReservedRect(reservation);
}

// The box only grows: Remove leaves it as it is, so it may cover ground that is free again. A
// squared radius of 4 around x 10 gives 7.99 to 12.01, the slack keeping a rounded root from
// cutting off the edge.
void SearchCell::ExtendReservedRect(const Reservation& reservation) {
    constexpr float Rounding = 0.01F;
    const Vector2 center(reservation.position.x, reservation.position.z);
    const float reach = std::sqrt(reservation.radiusSqrd) + Rounding;
    reservedMin = glm::min(reservedMin, center - reach);
    reservedMax = glm::max(reservedMax, center + reach);
}

void SearchCell::Remove(const IMovementTargetPositionMarker& marker) {
    std::erase_if(reservations, [&](const Reservation& reservation) {
        if (reservation.marker != &marker) {
            return false;
        }
        if (journal) {
            journal->OnReservationChanged(reservation.position, reservation.radiusSqrd, true);
        }
        return true;
    });
}

int SearchCell::HolderOf(Vector3 testPosition, TerrainAreaMask areasMask,
                         const IMovementTargetPositionMarker* ignoreMarker, std::size_t first) const {
    // Before the first reservation the minimum is infinity and the maximum minus infinity, so
    // every finite spot is turned away here.
    if (testPosition.x < reservedMin.x || testPosition.x > reservedMax.x || testPosition.z < reservedMin.y ||
        testPosition.z > reservedMax.y) {
        return -1;
    }
    const auto holds = [&](const Reservation& reservation) {
        return Engine::SqrDistance(testPosition, reservation.position) <= reservation.radiusSqrd &&
               reservation.marker != ignoreMarker && reservation.areasMask.Intersect(areasMask);
    };
    const std::span<const Reservation> all = reservations;
    // A `first` past the end counts as 0. With five reservations and a `first` of 3, the order is
    // 3, 4, 0, 1, 2.
    first = first < all.size() ? first : 0;
    for (const std::span<const Reservation> part : {all.subspan(first), all.first(first)}) {
        if (const auto holder = std::ranges::find_if(part, holds); holder != part.end()) {
            return static_cast<int>(&*holder - all.data());
        }
    }
    return -1;
}

void SearchCell::AddObstacle(ISearchObstacle& obstacle) {
    if (const Ref<ISearchObstacle> added = &obstacle;
        std::ranges::find(obstacles, added) == obstacles.end()) {
        // Destroyed obstacles leave empty references, which are cleared when another is added;
        // until then IsReservedByObstacle passes over them.
        std::erase(obstacles, nullptr);
        obstacles.push_back(added);
        if (journal) {
            journal->OnObstacleAdded(obstacle);
        }
        obstacle.SearchObstacleDisabled.Subscribe(this, &SearchCell::RemoveObstacle);
    }
}

bool SearchCell::RemoveObstacle(ISearchObstacle& obstacle) {
    obstacle.SearchObstacleDisabled.Unsubscribe(this, &SearchCell::RemoveObstacle);
    if (journal) {
        journal->OnObstacleRemoved(obstacle);
    }
    return EraseFirst(obstacles, obstacle);
}

bool SearchCell::IsReservedByObstacle(Vector3 testPosition, TerrainAreaMask areasMask,
                                      bool playerCommand) const {
    return std::ranges::any_of(obstacles, [&](const Ref<ISearchObstacle>& obstacle) {
        return obstacle && obstacle->IsReserved(testPosition, areasMask, playerCommand);
    });
}

} // namespace Warloom
