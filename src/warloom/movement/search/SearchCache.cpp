#include "warloom/movement/search/SearchCache.h"

#include "warloom/movement/search/SearchCell.h"

namespace Warloom {

void SearchCache::Reset(std::span<SearchCell> gridCells) {
    firstCell = gridCells.data();
    records = std::vector<CellRecord>(gridCells.size());
    for (SearchCell& cell : gridCells) {
        cell.SearchCellUpdated.Subscribe(this, &SearchCache::HandleSearchCellUpdated);
    }
}

SearchCache::CellRecord& SearchCache::RecordOf(const SearchCell& cell) {
    return records[&cell - firstCell];
}

SearchCache::Entry& SearchCache::EntryFor(const SearchCell& source, const Key& key) {
    auto& searches = RecordOf(source).searchesFromHere;
    const auto found = std::ranges::find(searches, key, &Entry::key);
    return found != searches.end() ? **found : *searches.emplace_back(std::make_unique<Entry>(Entry{key}));
}

void SearchCache::Register(Entry& entry, SearchCell& visited, std::size_t order) {
    // The entry's own note tells whether it is listed, without reading the cell's list from memory.
    CellRecord& record = RecordOf(visited);
    if (order >= entry.listedAt.size()) {
        entry.listedAt.resize(order + 1);
    }
    // A ring that met another cell in that order lists the entry again rather than miss that cell's change.
    if (Entry::Listing& listed = entry.listedAt[order];
        listed.cell != &visited || listed.clears != record.clears + 1) {
        record.visitors.push_back(&entry);
        listed = {&visited, record.clears + 1};
    }
}

void SearchCache::HandleSearchCellUpdated(SearchCell& cell) {
    std::vector<Entry*>& visitors = RecordOf(cell).visitors;
    for (Entry* entry : visitors) {
        entry->isValid = false;
    }
    visitors.clear();
    ++RecordOf(cell).clears;
}

} // namespace Warloom
