#pragma once

#include "engine/core/FunctionRef.h"
#include "warloom/entities/contracts/SetTargetInputData.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/contracts/IGameService.h"
#include "warloom/match/utilities/Range.h"
#include "warloom/movement/contracts/TerrainAreaMask.h"

#include <optional>
#include <span>

namespace Warloom {

class IMovementTargetPositionMarker;
class ReservationJournal;
class SearchCell;
struct Int2D;

/// Answers `none` for a target that a search may find. It must not start another search, nor switch an entity
/// on or off.
using TargetTest = Engine::FunctionRef<ErrorMessage(const SetTargetInputData&)>;

/// The match's spatial index: a grid of square cells over the ground, searched ring by ring. "Closest" means
/// the closest in the rings that were visited. T is an entity interface.
class IGridSearchHandler : public virtual IPreRunGameService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override { return typeid(IGridSearchHandler); }

    [[nodiscard]] virtual int CellSize() const = 0;
    /// The cells that exist around the one whose lower left corner is given.
    [[nodiscard]] virtual std::vector<SearchCell*> FindNeighborCells(Int2D sourcePosition) = 0;
    virtual ErrorMessage TryGetSearchCell(Vector3 position, SearchCell*& cell) = 0;

    template <class T>
    ErrorMessage Search(Vector3 sourcePosition, const FloatRange& radius, TargetTest isTargetValid,
                        bool playerCommand, T*& potentialTarget, bool findClosest = true) {
        return FindOne(
            {&IsKind<T>, sourcePosition, Reach::Of(radius), 1, isTargetValid, playerCommand, findClosest},
            potentialTarget);
    }
    template <class T>
    ErrorMessage Search(Vector3 sourcePosition, float radius, TargetTest isTargetValid, bool playerCommand,
                        T*& potentialTarget, bool findClosest = true,
                        std::optional<int> refusedFaction = {}) {
        return FindOne({&IsKind<T>, sourcePosition, Reach::UpTo(radius), 1, isTargetValid, playerCommand,
                        findClosest, refusedFaction},
                       potentialTarget);
    }
    /// Up to `amount` targets, or all for 0 or less: then judge by the list, not by the answer.
    template <class T>
    ErrorMessage Search(Vector3 sourcePosition, float radius, int amount, TargetTest isTargetValid,
                        bool playerCommand, std::vector<Ref<T>>& potentialTargets, bool findClosest = true,
                        std::optional<int> untestedFaction = {}) {
        std::span<const Hit> hits;
        Query query{&IsKind<T>,    sourcePosition, Reach::UpTo(radius), amount,
                    isTargetValid, playerCommand,  findClosest};
        query.untestedFaction = untestedFaction;
        const ErrorMessage result = Find(query, hits);
        Collect(hits, potentialTargets);
        return result;
    }
    /// The targets in the cells that the main camera sees, unsorted.
    template <class T>
    ErrorMessage SearchVisible(TargetTest isTargetValid, bool playerCommand, std::vector<Ref<T>>& targets) {
        Collect(FindVisible(&IsKind<T>, isTargetValid, playerCommand), targets);
        return ErrorMessage::none;
    }

    /// Whether a unit's marker or an obstacle holds the spot. `radius` only decides how many cells are asked.
    [[nodiscard]] virtual ErrorMessage
    IsPositionReserved(Vector3 testPosition, float radius, TerrainAreaMask areasMask, bool playerCommand,
                       const IMovementTargetPositionMarker* ignoreMarker = nullptr) = 0;
    /// Where the reservations of its cells came or went lately, and whether its obstacles did.
    [[nodiscard]] virtual ReservationJournal& ReservationChanges() = 0;

protected:
    /// Tests for one kind of entity, and stands for that kind.
    using KindTest = bool (*)(IEntity&);

    struct Reach {
        float min = 0;
        float max = 0;

        [[nodiscard]] static Reach Of(const FloatRange& range) { return {range.Min(), range.Max()}; }
        [[nodiscard]] static Reach UpTo(float radius) { return {0, radius > 0 ? radius : 0}; }
    };
    struct Query {
        KindTest isKind;
        Vector3 sourcePosition;
        Reach radius;
        int amount;
        TargetTest isTargetValid;
        bool playerCommand;
        bool findClosest;
        /// The members of this faction are passed over unread: `isTargetValid` would refuse them anyway. In a
        /// packed fight most of those near a unit are its friends.
        std::optional<int> refusedFaction;
        /// The members of this faction are refused without asking `isTargetValid`, which would refuse them,
        /// but unlike those of `refusedFaction` they are still gathered, so that the others are tested and
        /// found in the same order as if they had been asked.
        std::optional<int> untestedFaction;
    };
    struct Hit {
        float sqrDistance;
        IEntity* entity;
    };

    /// The hits, no more than were asked for, last until the next search.
    virtual ErrorMessage Find(const Query& query, std::span<const Hit>& hits) = 0;
    virtual std::span<const Hit> FindVisible(KindTest isKind, TargetTest isTargetValid,
                                             bool playerCommand) = 0;

private:
    template <class T> static bool IsKind(IEntity& entity) { return As<T>(&entity) != nullptr; }

    template <class T> ErrorMessage FindOne(const Query& query, T*& target) {
        std::span<const Hit> hits;
        const ErrorMessage result = Find(query, hits);
        target = hits.empty() ? nullptr : As<T>(hits.front().entity);
        return result;
    }
    template <class T> static void Collect(std::span<const Hit> hits, std::vector<Ref<T>>& targets) {
        targets.clear();
        for (const Hit& hit : hits) {
            targets.emplace_back(As<T>(hit.entity));
        }
    }
};

} // namespace Warloom
