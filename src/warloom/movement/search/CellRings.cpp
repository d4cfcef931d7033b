/*
 * Spreads outwards breadth-first through one growing queue, whose tail from `ringStart` on is the
 * current ring.
 */
#include "warloom/movement/search/CellRings.h"

#include "warloom/movement/search/SearchCell.h"

namespace Warloom {

void CellRings::Start(std::span<SearchCell> cells, SearchCell& source) {
    firstCell = cells.data();
    lastWalk.resize(cells.size());
    ringStart = 0;
    queued.assign(1, &source);
    queued.insert(queued.end(), source.Neighbors().begin(), source.Neighbors().end());
}

bool CellRings::Advance() {
    const auto isNew = [this](const SearchCell* cell) {
        // Stamps the cell as met; a new walk number outdates all earlier stamps, so none need
        // clearing.
        return std::exchange(lastWalk[cell - firstCell], walk) != walk;
    };
    if (ringStart == 0) { // Most walks end with their first ring, and are spared the marking.
        ++walk;
        std::ranges::for_each(queued, isNew);
    }
    // Fixed before the loop, as the queue grows meanwhile; what is added becomes the next ring.
    const std::size_t ringEnd = queued.size();
    for (; ringStart < ringEnd; ++ringStart) {
        std::ranges::copy_if(queued[ringStart]->Neighbors(), std::back_inserter(queued), isNew);
    }
    return ringStart < queued.size();
}

} // namespace Warloom
