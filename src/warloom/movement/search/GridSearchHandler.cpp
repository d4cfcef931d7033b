#include "warloom/movement/search/GridSearchHandler.h"
#include "warloom/entities/contracts/IFactionEntity.h"

#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Orders.h"
#include "warloom/movement/contracts/ISearchObstacle.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/terrain/CameraBoundariesToTerrainPositions.h"
#include "warloom/selection/contracts/IMainCameraController.h"

#include <cmath>
#include <limits>

namespace Warloom {

namespace {

bool IsAccepted(IEntity& entity, TargetTest isTargetValid, bool playerCommand) {
    return isTargetValid(WarloomHelper::ToSetTargetInputData(&entity, playerCommand)) == ErrorMessage::none;
}

} // namespace

void GridSearchHandler::Describe(Engine::Class<GridSearchHandler>& type) {
    type.Field("lowerLeftCorner", &GridSearchHandler::lowerLeftCorner);
    type.Field("upperRightCorner", &GridSearchHandler::upperRightCorner);
    type.Field("cellSize", &GridSearchHandler::cellSize);
    type.Field("clampSearchPosition", &GridSearchHandler::clampSearchPosition);
    type.Field("cacheSearchResults", &GridSearchHandler::cacheSearchResults);
}

void GridSearchHandler::Init(IGameManager& gameMgr) {
    logger = gameMgr.GetService<IGameLoggingService>();
    terrainMgr = gameMgr.GetService<ITerrainManager>();
    GenerateCells();

    auto& globalEvent = *gameMgr.GetService<IGlobalEventPublisher>();
    globalEvent.EntityInitiatedGlobal.Subscribe(this, &GridSearchHandler::HandleEntityInitiatedGlobal);
    globalEvent.EntityDeadGlobal.Subscribe(this, &GridSearchHandler::HandleEntityDeadGlobal);
    // This alone is raised for an entity that is cleared off the field.
    globalEvent.FactionEntityDeadGlobal.Subscribe(this, &GridSearchHandler::HandleEntityDeadGlobal);
    globalEvent.EntityFactionUpdateCompleteGlobal.Subscribe(this, &GridSearchHandler::HandleFactionUpdated);
    globalEvent.SearchObstacleEnabledGlobal.Subscribe(this, &GridSearchHandler::TryAddSearchObstacle);
    gameMgr.GetService<IMainCameraController>()->CameraTransformUpdated.Subscribe(
        this, &GridSearchHandler::UpdateVisibleCells);
}

void GridSearchHandler::GenerateCells() {
    if (!logger->RequireTrue(cellSize > 0, "[GridSearchHandler] The search grid cell size must be >= 0.")) {
        return;
    }
    const auto cellsAcross = [this](int extent) { return std::max((extent + cellSize - 1) / cellSize, 0); };
    columns = cellsAcross(upperRightCorner.x - lowerLeftCorner.x);
    rows = cellsAcross(upperRightCorner.y - lowerLeftCorner.y);
    allSearchCells = std::vector<SearchCell>(static_cast<std::size_t>(columns) * rows);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Int2D corner{lowerLeftCorner.x + column * cellSize, lowerLeftCorner.y + row * cellSize};
            CellAt(column, row)->Init(*this, *logger, corner, FindNeighborCells(corner), &reservationChanges);
        }
    }
    cache.Reset(allSearchCells);
}

SearchCell* GridSearchHandler::CellAt(int column, int row) {
    return column >= 0 && column < columns && row >= 0 && row < rows ? &allSearchCells[column * rows + row]
                                                                     : nullptr;
}

std::vector<SearchCell*> GridSearchHandler::FindNeighborCells(Int2D sourcePosition) {
    // The order decides which target a search that takes the first one finds.
    constexpr Int2D Steps[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const Int2D offset{sourcePosition.x - lowerLeftCorner.x, sourcePosition.y - lowerLeftCorner.y};
    std::vector<SearchCell*> neighbors;
    if (cellSize > 0 && offset.x % cellSize == 0 && offset.y % cellSize == 0) {
        for (const Int2D& step : Steps) {
            if (SearchCell* cell = CellAt(offset.x / cellSize + step.x, offset.y / cellSize + step.y)) {
                neighbors.push_back(cell);
            }
        }
    }
    return neighbors;
}

ErrorMessage GridSearchHandler::TryGetSearchCell(Vector3 position, SearchCell*& cell) {
    // Deliberately truncated towards zero; and what is clamped onto the upper edge may have no cell.
    const auto index = [this](float coordinate, int lower, int upper) {
        const auto min = static_cast<float>(lower);
        const float inside =
            clampSearchPosition ? Engine::Clamp(coordinate, min, static_cast<float>(upper)) : coordinate;
        return Engine::ToInt((inside - min) / static_cast<float>(cellSize));
    };
    cell = CellAt(index(position.x, lowerLeftCorner.x, upperRightCorner.x),
                  index(position.z, lowerLeftCorner.y, upperRightCorner.y));
    if (!cell) {
        logger->LogWarning(
            Format("[GridSearchHandler] No search cell has been defined to contain position: {0}!", position),
            this);
        return ErrorMessage::searchCellNotFound;
    }
    return ErrorMessage::none;
}

bool GridSearchHandler::Widen(CellRings& rings, int& reach, float radius) const {
    reach += cellSize;
    return radius > static_cast<float>(reach) && rings.Advance();
}

ErrorMessage GridSearchHandler::Find(const Query& query, std::span<const Hit>& found) {
    hits.clear();
    candidates.clear();
    found = {};
    SearchCell* source = nullptr;
    if (const ErrorMessage error = TryGetSearchCell(query.sourcePosition, source);
        error != ErrorMessage::none) {
        return error;
    }
    const auto [min, max] = query.radius;
    SearchCache::Entry* entry =
        cacheSearchResults ? &cache.EntryFor(*source, {query.isKind, min * min, max * max}) : nullptr;
    const bool isCached = query.findClosest && entry && entry->isValid;
    if (isCached) {
        for (const SearchCell* cell : entry->searchedCells) {
            CollectHits(query, *cell);
        }
        TestCandidates(query);
    } else {
        FindInRings(query, *source, entry);
    }
    RankHits(query);
    found = hits;
    return IsAmountReached(query) || (isCached && query.amount <= 0) ? ErrorMessage::none
                                                                     : ErrorMessage::searchTargetNotFound;
}

void GridSearchHandler::FindInRings(const Query& query, SearchCell& source, SearchCache::Entry* entry) {
    findRings.Start(allSearchCells, source);
    if (entry && query.findClosest) {
        if (entry->searchedCells.empty()) {
            findRings.Advance();
            entry->searchedCells.assign(findRings.Reached().begin(), findRings.Reached().end());
            findRings.Start(allSearchCells, source);
        }
        entry->isValid = true;
    }
    int reach = 0;
    do {
        if (!query.findClosest) {
            std::ranges::sort(hits, {}, &Hit::sqrDistance);
        }
        const std::span<SearchCell* const> ring = findRings.Ring();
        const std::size_t ringStart = findRings.Reached().size() - ring.size();
        for (std::size_t i = 0; i < ring.size(); ++i) {
            SearchCell* cell = ring[i];
            if (entry) {
                cache.Register(*entry, *cell, ringStart + i);
            }
            CollectHits(query, *cell);
            if (!query.findClosest && IsAmountReached(query)) {
                return;
            }
        }
        TestCandidates(query);
    } while (!IsAmountReached(query) && Widen(findRings, reach, query.radius.max));
}

/// A closest-first search only gathers candidates here: TestCandidates tests them, nearest first.
void GridSearchHandler::CollectHits(const Query& query, const SearchCell& cell) {
    const float minSqr = query.radius.min * query.radius.min;
    const float maxSqr = query.radius.max * query.radius.max;
    const std::vector<Ref<IEntity>>& entities = cell.Entities();
    for (std::size_t i = 0; i < entities.size(); ++i) { // NOLINT(modernize-loop-convert): the test calls out.
        // Asked anew each time, as the lists may change while the test calls out.
        if (query.refusedFaction && cell.Factions()[i] == *query.refusedFaction) {
            continue;
        }
        IEntity* entity = entities[i];
        if (!entity) {
            continue;
        }
        // From its object, so that the entity itself is read only for those in range.
        const float sqrDistance = Engine::SqrDistance(cell.Objects()[i]->Position(), query.sourcePosition);
        if (sqrDistance < minSqr || sqrDistance > maxSqr) {
            continue;
        }
        // Most of those gathered are never tested, so TestCandidates reads them only when their turn comes.
        const int faction = cell.Factions()[i];
        if (query.findClosest) {
            candidates.push_back({sqrDistance, faction, entity});
        } else if (IsCandidate(query, *entity) && faction != query.untestedFaction &&
                   IsAccepted(*entity, query.isTargetValid, query.playerCommand)) {
            hits.push_back({sqrDistance, entity});
            if (IsAmountReached(query)) {
                return;
            }
        }
    }
}

/// Testing a target can cost a whole formation pass, so those beyond the wanted amount are never tested. The
/// candidates are gathered without asking whether they are searchable and of the kind asked for: each is
/// asked when its turn comes, and those that are not are passed over as if they had never been gathered; so
/// is one of the untested faction, unasked. While no two of them lie at the same distance, the nearest-first
/// order is the same whichever are passed over. Where two do, the heap's order among them depends on which
/// others it holds, so from there on the candidates are tested as if every one had been asked first.
void GridSearchHandler::TestCandidates(const Query& query) {
    const auto isFarther = [](const Candidate& a, const Candidate& b) {
        return a.sqrDistance > b.sqrDistance;
    };
    int accepted = 0;
    const auto isWanted = [&query, &accepted] { return query.amount <= 0 || accepted < query.amount; };
    const auto test = [&](const Candidate& candidate) {
        if (candidate.faction != query.untestedFaction &&
            IsAccepted(*candidate.entity, query.isTargetValid, query.playerCommand)) {
            hits.push_back({candidate.sqrDistance, candidate.entity});
            ++accepted;
        }
    };
    // Those tested before the tie lie nearer than it, each at a distance of its own, so they come first here
    // too, in the same order, and are passed by their distance: nothing tested twice nor left out, even if a
    // test has switched an entity on or off.
    const auto testAsIfAllAsked = [&](float tie) {
        std::erase_if(gathered, [&query](const Candidate& hit) { return !IsCandidate(query, *hit.entity); });
        std::ranges::make_heap(gathered, isFarther);
        for (; !gathered.empty() && gathered.front().sqrDistance < tie; gathered.pop_back()) {
            std::ranges::pop_heap(gathered, isFarther);
        }
        for (; !gathered.empty() && isWanted(); gathered.pop_back()) {
            std::ranges::pop_heap(gathered, isFarther);
            test(gathered.back());
        }
    };
    gathered.assign(candidates.begin(), candidates.end());
    // A distance that is not a number orders nothing.
    if (std::ranges::any_of(candidates, [](const Candidate& hit) { return std::isnan(hit.sqrDistance); })) {
        testAsIfAllAsked(-std::numeric_limits<float>::infinity());
        candidates.clear();
        return;
    }
    std::ranges::make_heap(candidates, isFarther);
    for (; !candidates.empty() && isWanted(); candidates.pop_back()) {
        std::ranges::pop_heap(candidates, isFarther);
        const Candidate& next = candidates.back();
        if (candidates.size() > 1 && candidates.front().sqrDistance == next.sqrDistance) {
            testAsIfAllAsked(next.sqrDistance);
            break;
        }
        if (next.faction != query.untestedFaction && IsCandidate(query, *next.entity)) {
            test(next);
        }
    }
    candidates.clear();
}

bool GridSearchHandler::IsCandidate(const Query& query, IEntity& entity) {
    return entity.IsSearchable() && query.isKind(entity);
}

bool GridSearchHandler::IsAmountReached(const Query& query) const {
    return query.amount > 0 && std::ssize(hits) >= query.amount;
}

void GridSearchHandler::RankHits(const Query& query) {
    // A search that takes the first it meets leaves those of its last ring in the order of meeting.
    if (query.findClosest || !IsAmountReached(query)) {
        std::ranges::sort(hits, {}, &Hit::sqrDistance);
    }
    if (IsAmountReached(query)) {
        hits.resize(static_cast<std::size_t>(query.amount));
    }
}

std::span<const IGridSearchHandler::Hit>
GridSearchHandler::FindVisible(KindTest isKind, TargetTest isTargetValid, bool playerCommand) {
    hits.clear();
    for (const SearchCell& cell : allSearchCells) {
        if (!cell.IsRendering()) {
            continue;
        }
        for (IEntity* entity : cell.Entities()) {
            if (entity && entity->IsSearchable() && isKind(*entity) &&
                IsAccepted(*entity, isTargetValid, playerCommand)) {
                hits.push_back({0, entity});
            }
        }
    }
    return hits;
}

ErrorMessage GridSearchHandler::IsPositionReserved(Vector3 testPosition, float radius,
                                                   TerrainAreaMask areasMask, bool playerCommand,
                                                   const IMovementTargetPositionMarker* ignoreMarker) {
    SearchCell* source = nullptr;
    if (const ErrorMessage error = TryGetSearchCell(testPosition, source); error != ErrorMessage::none) {
        return error;
    }
    // The spot's own cell and those around it, as the first of the rings would list them, before any ring is
    // queued: nearly every test ends there.
    if (const ErrorMessage held = IsReservedIn(*source, testPosition, areasMask, playerCommand, ignoreMarker);
        held != ErrorMessage::none) {
        return held;
    }
    for (const SearchCell* cell : source->Neighbors()) {
        if (const ErrorMessage held =
                IsReservedIn(*cell, testPosition, areasMask, playerCommand, ignoreMarker);
            held != ErrorMessage::none) {
            return held;
        }
    }
    if (radius <= static_cast<float>(cellSize)) {
        return ErrorMessage::none;
    }
    reservationRings.Start(allSearchCells, *source);
    int reach = 0;
    while (Widen(reservationRings, reach, radius)) {
        for (const SearchCell* cell : reservationRings.Ring()) {
            if (const ErrorMessage held =
                    IsReservedIn(*cell, testPosition, areasMask, playerCommand, ignoreMarker);
                held != ErrorMessage::none) {
                return held;
            }
        }
    }
    return ErrorMessage::none;
}

ErrorMessage GridSearchHandler::IsReservedIn(const SearchCell& cell, Vector3 testPosition,
                                             TerrainAreaMask areasMask, bool playerCommand,
                                             const IMovementTargetPositionMarker* ignoreMarker) {
    const int holder =
        cell.HolderOf(testPosition, areasMask, ignoreMarker, &cell == lastHolderCell ? lastHolder : 0);
    if (holder >= 0) {
        lastHolderCell = &cell;
        lastHolder = static_cast<std::size_t>(holder);
        return ErrorMessage::mvtPositionMarkerReserved;
    }
    return cell.IsReservedByObstacle(testPosition, areasMask, playerCommand)
               ? ErrorMessage::mvtPositionObstacleReserved
               : ErrorMessage::none;
}

void GridSearchHandler::HandleEntityInitiatedGlobal(IEntity& entity) {
    if (SearchCell* cell = nullptr;
        TryGetSearchCell(entity.Object().Position(), cell) == ErrorMessage::none) {
        cell->Add(entity);
    }
}

void GridSearchHandler::HandleEntityDeadGlobal(IEntity& entity) {
    SearchCell* cell = nullptr;
    if (TryGetSearchCell(entity.Object().Position(), cell) != ErrorMessage::none) {
        return;
    }
    const auto leave = [&entity](SearchCell* holder) {
        if (std::ranges::count(holder->Entities(), Ref(&entity)) > 0) {
            holder->Remove(entity);
        }
    };
    // One that has only just crossed a border is still listed on the other side.
    leave(cell);
    std::ranges::for_each(cell->Neighbors(), leave);
}

void GridSearchHandler::HandleFactionUpdated(IEntity& entity) {
    // Rare enough to ask every cell, as one put elsewhere without walking stays listed where it was.
    for (SearchCell& cell : allSearchCells) {
        cell.UpdateFaction(entity);
    }
}

ErrorMessage GridSearchHandler::TryAddSearchObstacle(ISearchObstacle& obstacle) {
    SearchCell* source = nullptr;
    if (const ErrorMessage error = TryGetSearchCell(obstacle.Center(), source); error != ErrorMessage::none) {
        return error;
    }
    const Vector2 center(obstacle.Center().x, obstacle.Center().z);
    CellRings rings;
    rings.Start(allSearchCells, *source);
    int reach = 0;
    do {
        for (SearchCell* cell : rings.Ring()) {
            const Vector2 corner(cell->Position().x, cell->Position().y);
            const Vector2 nearest = glm::clamp(center, corner, corner + static_cast<float>(cellSize));
            if (Engine::Distance(center, nearest) <= obstacle.Size()) {
                cell->AddObstacle(obstacle);
            }
        }
    } while (Widen(rings, reach, obstacle.Size()));
    return ErrorMessage::none;
}

void GridSearchHandler::UpdateVisibleCells() {
    const CameraBoundariesToTerrainPositions* bounds = terrainMgr->BaseTerrainCameraBounds();
    if (!bounds) {
        return;
    }
    const TerrainPositionsFromCameraBoundaries view = bounds->Get();
    for (SearchCell& cell : allSearchCells) {
        cell.OnUpdateRendering(false);
    }
    // Deliberately coarse: one corner stands for a cell, and a cell marked as a neighbour is not examined.
    for (SearchCell& cell : allSearchCells) {
        if (!cell.IsRendering() && view.IsInsidePolygon(Vector2(cell.Position().x, cell.Position().y))) {
            cell.OnUpdateRendering(true);
            for (SearchCell* neighbor : cell.Neighbors()) {
                neighbor->OnUpdateRendering(true);
            }
        }
    }
}

} // namespace Warloom
