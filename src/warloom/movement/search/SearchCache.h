#pragma once

#include "warloom/Forward.h"

#include <cstdint>
#include <span>

namespace Warloom {

class SearchCell;

/// Remembers which closest-first searches were made since the cells that they visited last changed. A repeat
/// looks only at the five by five cells around its source, so it deliberately misses what lies farther out.
class SearchCache final : public Engine::Tracked {
public:
    struct Key {
        bool (*entityKind)(IEntity&);
        float minSqr;
        float maxSqr;

        bool operator==(const Key&) const = default;
    };

    /// A search from one cell. It stays where it is for the life of the cache.
    struct Entry {
        Key key;
        bool isValid = false;
        std::vector<SearchCell*> searchedCells;
        /// Where it was last listed among a cell's visitors, for each cell of its rings by the order in which
        /// they are met (the same in every search from its cell).
        struct Listing {
            const SearchCell* cell = nullptr;
            /// One more than the cell's count of clears then, so that it is listed once between two clears
            /// without a look through the visitors.
            std::uint64_t clears = 0;
        };
        std::vector<Listing> listedAt;
    };

    void Reset(std::span<SearchCell> gridCells);
    [[nodiscard]] Entry& EntryFor(const SearchCell& source, const Key& key);
    /// The entry ends when an entity next enters or leaves the cell, the `order`th that its rings meet.
    void Register(Entry& entry, SearchCell& visited, std::size_t order);

private:
    struct CellRecord {
        std::vector<std::unique_ptr<Entry>> searchesFromHere;
        std::vector<Entry*> visitors;
        std::uint64_t clears = 0; ///< Of `visitors`.
    };

    [[nodiscard]] CellRecord& RecordOf(const SearchCell& cell);
    void HandleSearchCellUpdated(SearchCell& cell);

    const SearchCell* firstCell = nullptr;
    std::vector<CellRecord> records;
};

} // namespace Warloom
