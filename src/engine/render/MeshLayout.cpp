#include "engine/render/MeshLayout.h"

#include <bit>

namespace Engine {

namespace {

using Vertex = Model::Vertex;

bool SameFace(const Vertex& a, const Vertex& b) {
    return a.normal == b.normal && a.color == b.color;
}

bool IsFaceted(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        return false;
    }
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const Vertex& corner = vertices[indices[first]];
        if (!SameFace(corner, vertices[indices[first + 1]]) ||
            !SameFace(corner, vertices[indices[first + 2]])) {
            return false;
        }
    }
    return true;
}

/// What corners must agree in to be one vertex: all that is blended across a triangle. Compared bit for bit.
using Place = std::array<std::uint32_t, 6>;

Place PlaceOf(const Vertex& vertex) {
    return {std::bit_cast<std::uint32_t>(vertex.position.x), std::bit_cast<std::uint32_t>(vertex.position.y),
            std::bit_cast<std::uint32_t>(vertex.position.z), std::bit_cast<std::uint32_t>(vertex.uv.x),
            std::bit_cast<std::uint32_t>(vertex.uv.y),       std::bit_cast<std::uint32_t>(vertex.node)};
}

struct PlaceHash {
    std::size_t operator()(const Place& place) const {
        std::size_t hash = 14695981039346656037ULL;
        for (const std::uint32_t word : place) {
            hash = (hash ^ word) * 1099511628211ULL;
        }
        return hash;
    }
};

/// Runs of triangles with one normal and colour and a corner in common, as a face cut into a fan is; and
/// which place each run takes its last corner from. Each place can be the last corner of one run alone, so
/// the runs are matched to places, as many as can be, and the rest each take a copy of a place.
class Welder {
public:
    Welder(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) : source(vertices) {
        std::unordered_map<Place, std::uint32_t, PlaceHash> byPlace;
        for (const std::uint32_t index : indices) {
            const auto [found, added] = byPlace.try_emplace(PlaceOf(vertices[index]), firstOfPlace.size());
            if (added) {
                firstOfPlace.push_back(index);
            }
            places.push_back(found->second);
        }
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            AddTriangle(first, indices);
        }
        runOfPlace.assign(firstOfPlace.size(), None);
        placeOfRun.assign(runs.size(), None);
        std::vector<std::uint32_t> seen(firstOfPlace.size(), None);
        for (std::uint32_t run = 0; run < runs.size(); ++run) {
            budget = PlacesTriedForARun;
            Match(run, run, seen);
        }
    }

    MeshLayout Lay(std::span<const std::uint32_t> indices) const {
        MeshLayout layout{.faceted = true};
        for (const std::uint32_t index : firstOfPlace) {
            layout.vertices.push_back(source[index]);
        }
        layout.indices.reserve(indices.size());
        for (std::uint32_t run = 0; run < runs.size(); ++run) {
            const Run& laid = runs[run];
            const Vertex& face = source[indices[laid.first]];
            std::uint32_t place = placeOfRun[run];
            std::uint32_t last = place;
            if (place == None) {
                place = laid.shared.front();
                last = static_cast<std::uint32_t>(layout.vertices.size());
                layout.vertices.push_back(source[firstOfPlace[place]]);
            }
            layout.vertices[last].normal = face.normal;
            layout.vertices[last].color = face.color;
            for (std::size_t first = laid.first; first < laid.end; first += 3) {
                const std::span<const std::uint32_t> corners = std::span(places).subspan(first, 3);
                const auto corner =
                    static_cast<std::size_t>(std::ranges::find(corners, place) - corners.begin());
                // Turned, not flipped, so that the winding stays.
                for (std::size_t step = 1; step <= 3; ++step) {
                    const std::size_t next = (corner + step) % 3;
                    layout.indices.push_back(next == corner ? last : corners[next]);
                }
            }
        }
        return layout;
    }

private:
    static constexpr std::uint32_t None = ~0U;
    /// Bounds the search for a place, and so its depth, in a model of any size; a run that does not find one
    /// within it takes a copy. Far more than the model files need.
    static constexpr int PlacesTriedForARun = 256;

    struct Run {
        std::size_t first = 0; ///< Its first index.
        std::size_t end = 0;
        std::vector<std::uint32_t> shared; ///< The places that all its triangles have.
    };

    void AddTriangle(std::size_t first, std::span<const std::uint32_t> indices) {
        const std::span<const std::uint32_t> corners = std::span(places).subspan(first, 3);
        if (!runs.empty()) {
            Run& run = runs.back();
            std::vector<std::uint32_t> shared;
            std::ranges::copy_if(run.shared, std::back_inserter(shared),
                                 [&](std::uint32_t place) { return std::ranges::count(corners, place) > 0; });
            if (!shared.empty() && SameFace(source[indices[run.first]], source[indices[first]])) {
                run.shared = std::move(shared);
                run.end = first + 3;
                return;
            }
        }
        runs.push_back({first, first + 3, {corners.begin(), corners.end()}});
    }

    /// Finds the run a place, taking a place from another run that can move to one of its own. `seen` marks
    /// the places already tried for `search`.
    bool Match(std::uint32_t run, std::uint32_t search, std::vector<std::uint32_t>& seen) {
        for (const std::uint32_t place : runs[run].shared) {
            if (seen[place] != search && budget-- > 0) {
                seen[place] = search;
                if (runOfPlace[place] == None || Match(runOfPlace[place], search, seen)) {
                    runOfPlace[place] = run;
                    placeOfRun[run] = place;
                    return true;
                }
            }
        }
        return false;
    }

    std::span<const Vertex> source;
    std::vector<std::uint32_t> firstOfPlace; ///< By place: the first of the vertices there.
    std::vector<std::uint32_t> places;       ///< By index: its place.
    std::vector<Run> runs;
    std::vector<std::uint32_t> runOfPlace;
    std::vector<std::uint32_t> placeOfRun;
    int budget = 0; ///< Of places that the search for the current run may still try.
};

} // namespace

MeshLayout MeshLayout::Of(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    if (IsFaceted(vertices, indices)) {
        return Welder(vertices, indices).Lay(indices);
    }
    // Only the vertices that the slot names, in their order.
    std::vector<std::uint32_t> named(indices.begin(), indices.end());
    std::ranges::sort(named);
    named.erase(std::ranges::unique(named).begin(), named.end());
    MeshLayout layout;
    for (const std::uint32_t index : named) {
        layout.vertices.push_back(vertices[index]);
    }
    for (const std::uint32_t index : indices) {
        layout.indices.push_back(
            static_cast<std::uint32_t>(std::ranges::lower_bound(named, index) - named.begin()));
    }
    return layout;
}

std::size_t MeshLayout::ShadedVertices(std::size_t cached) const {
    std::vector<std::size_t> shadedAt(vertices.size(), 0); // By vertex: 1 + how many were shaded before it.
    std::size_t shaded = 0;
    for (const std::uint32_t vertex : indices) {
        if (shadedAt[vertex] == 0 || shaded - (shadedAt[vertex] - 1) > cached) {
            shadedAt[vertex] = ++shaded;
        }
    }
    return shaded;
}

} // namespace Engine
