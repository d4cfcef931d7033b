#pragma once

#include "warloom/match/utilities/Int2D.h"
#include "warloom/movement/contracts/TerrainAreaMask.h"

#include <limits>
#include <span>

namespace Warloom {

class IMovementTargetPositionMarker;
class ISearchObstacle;
class ReservationJournal;
struct EntityComponentUpgradeEventArgs;

/// One square of the search grid: the entities that stand in it and the reservations that lie in it. It hands
/// an entity to the next cell within a tenth of a second of its walking out. One that is put elsewhere by
/// other means deliberately stays listed here until its next walk.
class SearchCell final : public Engine::Tracked {
public:
    /// What a reservation test needs of an enabled marker, kept side by side because that test is the hottest
    /// loop of a battle.
    struct Reservation {
        Vector3 position;
        float radiusSqrd;
        TerrainAreaMask areasMask;
        const IMovementTargetPositionMarker* marker; ///< It removes itself before it is destroyed.
    };

    /// `journal` hears of every change to its reservations and obstacles.
    void Init(IGridSearchHandler& grid, IGameLoggingService& log, Int2D corner,
              std::vector<SearchCell*> around, ReservationJournal* journal = nullptr);

    /// Its lower left corner.
    [[nodiscard]] Int2D Position() const { return position; }
    [[nodiscard]] const std::vector<SearchCell*>& Neighbors() const { return neighbors; }
    [[nodiscard]] bool IsIn(Vector3 testPosition) const;
    /// Whether it or a neighbour is in the main camera's view.
    [[nodiscard]] bool IsRendering() const { return isRendering; }
    void OnUpdateRendering(bool value) { isRendering = value; }

    /// Stands for the faction of an entity that belongs to none.
    static constexpr int NoFaction = std::numeric_limits<int>::min();

    /// In the order of their arrival. Some may be dead or destroyed.
    [[nodiscard]] const std::vector<Ref<IEntity>>& Entities() const { return entities; }
    /// The faction of each of Entities(), or NoFaction, so that a search can pass over a side without
    /// reading the entities themselves.
    [[nodiscard]] std::span<const int> Factions() const { return factions; }
    /// The object of each of Entities(), for a search to read where each stands without reading the entity:
    /// valid while the entity exists.
    [[nodiscard]] std::span<const SceneObject* const> Objects() const { return objects; }
    void Add(IEntity& entity);
    void Remove(IEntity& entity);
    /// Takes in the entity's new faction, if it is listed here.
    void UpdateFaction(const IEntity& entity);

    [[nodiscard]] std::span<const Reservation> UnitTargetPositionMarkers() const { return reservations; }
    /// For a marker that is listed already, takes in its new position.
    void Add(const IMovementTargetPositionMarker& marker);
    void Remove(const IMovementTargetPositionMarker& marker);
    /// The index of a reservation that holds the spot, or -1. They are asked from `first` on, and then from
    /// the start: spots tested one after another often lie beside each other and are held by the same one.
    [[nodiscard]] int HolderOf(Vector3 testPosition, TerrainAreaMask areasMask,
                               const IMovementTargetPositionMarker* ignoreMarker, std::size_t first) const;

    [[nodiscard]] const std::vector<Ref<ISearchObstacle>>& Obstacles() const { return obstacles; }
    void AddObstacle(ISearchObstacle& obstacle);
    bool RemoveObstacle(ISearchObstacle& obstacle);
    [[nodiscard]] bool IsReservedByObstacle(Vector3 testPosition, TerrainAreaMask areasMask,
                                            bool playerCommand) const;

    /// An entity has been added or removed.
    Event<SearchCell&> SearchCellUpdated;

private:
    /// Which of an entity's subscriptions a cell that it left handed over to the next, in place of its own
    /// unsubscribing and the next one's subscribing.
    struct HandedOver {
        bool start = false;
        bool stop = false;
        bool upgrade = false;
    };
    /// Hears the movement start and stop, taking over the subscriptions of `left` where it can.
    HandedOver Follow(IMovementComponent& movement, SearchCell* left = nullptr);
    /// Stops hearing them, but for those that it handed over.
    void StopFollowing(IMovementComponent& movement, HandedOver handed);
    void HandleMovementStart(IMovementComponent& movement);
    void HandleMovementStop(IMovementComponent& movement);
    void HandleMovingEntityComponentUpgrade(IEntity& entity, const EntityComponentUpgradeEventArgs& args);
    /// A listed entity that walks, with its object, which the position check reads without asking the entity.
    struct Walker {
        Ref<IEntity> entity;
        Ref<SceneObject> object;
    };

    Routine EntityPositionCheck();
    /// Answers whether the walker has left `walkers`.
    bool Rehome(const Walker& walker);
    HandedOver Arrive(IEntity& entity, SearchCell* left);
    void Leave(IEntity& entity, HandedOver handed);
    void StopChecking(const IEntity& entity);
    void ExtendReservedRect(const Reservation& reservation);
    /// Erases the entities whose index passes the test, and their factions with them.
    template <class Test> void EraseAt(Test isErased);

    Int2D position;
    Engine::Rect bounds; ///< In x and z, the test of every walker's position check.
    std::vector<SearchCell*> neighbors;
    std::vector<Ref<IEntity>> entities;
    std::vector<int> factions;               ///< Beside `entities`, one for one.
    std::vector<const SceneObject*> objects; ///< Beside `entities`, one for one.
    std::vector<Walker> walkers;
    std::vector<Reservation> reservations;
    // Bounds all reservations, in x and z, so that a test from a neighbouring cell can skip them.
    Vector2 reservedMin{Engine::Infinity};
    Vector2 reservedMax{-Engine::Infinity};
    std::vector<Ref<ISearchObstacle>> obstacles;
    RoutineHandle entityPositionCheckRoutine;
    bool isRendering = false;

    IGridSearchHandler* gridSearch = nullptr;
    IGameLoggingService* logger = nullptr;
    ReservationJournal* journal = nullptr;
};

} // namespace Warloom
