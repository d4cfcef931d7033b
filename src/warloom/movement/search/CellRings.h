#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Warloom {

class SearchCell;

/// Walks the cells of a grid ring by ring; the first ring is a cell with its neighbours. It reuses its lists,
/// so walks that nest need one each.
class CellRings {
public:
    /// `cells` are all those of the grid.
    void Start(std::span<SearchCell> cells, SearchCell& source);
    [[nodiscard]] std::span<SearchCell* const> Ring() const { return std::span(queued).subspan(ringStart); }
    /// The cells of this ring and of those inside it, in the order of their visits.
    [[nodiscard]] std::span<SearchCell* const> Reached() const { return queued; }
    /// False when the grid has no more cells.
    bool Advance();

private:
    const SearchCell* firstCell = nullptr;
    std::vector<SearchCell*> queued;
    std::size_t ringStart = 0;
    std::vector<std::uint64_t> lastWalk; ///< For each cell, the walk that last queued it.
    std::uint64_t walk = 0;
};

} // namespace Warloom
