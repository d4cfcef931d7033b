#pragma once

#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/movement/search/CellRings.h"
#include "warloom/movement/search/ReservationJournal.h"
#include "warloom/movement/search/SearchCache.h"
#include "warloom/movement/search/SearchCell.h"

namespace Warloom {

class ISearchObstacle;

class GridSearchHandler final : public virtual IGridSearchHandler {
public:
    static void Describe(Engine::Class<GridSearchHandler>& type);

    void Init(IGameManager& gameMgr) override;

    int CellSize() const override { return cellSize; }
    std::vector<SearchCell*> FindNeighborCells(Int2D sourcePosition) override;
    ErrorMessage TryGetSearchCell(Vector3 position, SearchCell*& cell) override;
    ErrorMessage IsPositionReserved(Vector3 testPosition, float radius, TerrainAreaMask areasMask,
                                    bool playerCommand,
                                    const IMovementTargetPositionMarker* ignoreMarker) override;
    ReservationJournal& ReservationChanges() override { return reservationChanges; }

private:
    ErrorMessage Find(const Query& query, std::span<const Hit>& found) override;
    std::span<const Hit> FindVisible(KindTest isKind, TargetTest isTargetValid, bool playerCommand) override;

    void GenerateCells();
    [[nodiscard]] SearchCell* CellAt(int column, int row);
    /// Goes on to the next ring if `radius` needs one beyond the `reach` covered so far.
    bool Widen(CellRings& rings, int& reach, float radius) const;
    /// Asks the cell's reservations and then its obstacles; `none` when neither holds the spot.
    ErrorMessage IsReservedIn(const SearchCell& cell, Vector3 testPosition, TerrainAreaMask areasMask,
                              bool playerCommand, const IMovementTargetPositionMarker* ignoreMarker);

    void FindInRings(const Query& query, SearchCell& source, SearchCache::Entry* entry);
    void CollectHits(const Query& query, const SearchCell& cell);
    void TestCandidates(const Query& query);
    /// Whether the entity is searchable and of the kind that the query asks for.
    [[nodiscard]] static bool IsCandidate(const Query& query, IEntity& entity);
    [[nodiscard]] bool IsAmountReached(const Query& query) const;
    void RankHits(const Query& query);

    void HandleEntityInitiatedGlobal(IEntity& entity);
    void HandleEntityDeadGlobal(IEntity& entity);
    void HandleFactionUpdated(IEntity& entity);
    ErrorMessage TryAddSearchObstacle(ISearchObstacle& obstacle);
    void UpdateVisibleCells();

    Int2D lowerLeftCorner;
    Int2D upperRightCorner{0, 520}; ///< The default grid has no column: a scene must set its corners.
    int cellSize = 20;
    bool clampSearchPosition = true;
    bool cacheSearchResults = true;

    std::vector<SearchCell> allSearchCells; ///< Column after column.
    int columns = 0;
    int rows = 0;
    SearchCache cache;
    struct Candidate {
        float sqrDistance;
        int faction; ///< As its cell lists it.
        IEntity* entity;
    };
    std::vector<Candidate> candidates; ///< In range, but not yet tested.
    std::vector<Candidate> gathered;   ///< The candidates as they were gathered, while they are tested.
    std::vector<Hit> hits;
    CellRings findRings;
    CellRings reservationRings; ///< A search's test of a target may ask for reservations.
    /// The reservation that held the last spot found held, which a test of the next spot asks first.
    const SearchCell* lastHolderCell = nullptr;
    std::size_t lastHolder = 0;
    ReservationJournal reservationChanges;

    IGameLoggingService* logger = nullptr;
    ITerrainManager* terrainMgr = nullptr;
};

} // namespace Warloom
