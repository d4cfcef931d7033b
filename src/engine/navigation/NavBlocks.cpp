#include "engine/navigation/NavBlocks.h"

#include "engine/navigation/Footprint.h"

#include <recastnavigation/DetourNavMesh.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace Engine {
namespace {

/// A tile thinner than this lies in no block, so that crossing it is never a matter of rounding.
constexpr float MinSide = 1;

enum Side { left, right, down, up };

constexpr Side Opposite(Side side) {
    return static_cast<Side>(side ^ 1);
}

/// A tile whose one polygon is a rectangle, and the neighbours with which it shares an edge whole.
struct Plain {
    int index = 0;
    glm::ivec2 cell;
    std::uint32_t polygon = 0;
    Vector2 min;
    Vector2 max;
    unsigned short flags = 0;
    std::array<std::uint32_t, 4> across{}; ///< By side; none where the edge is a wall or shared in part.
    int block = -1;
};

std::optional<Plain> PlainOf(const dtNavMesh& mesh, int index) {
    const dtMeshTile& tile = *mesh.getTile(index);
    if (!tile.header || tile.header->polyCount != 1 || tile.polys[0].vertCount != 4 ||
        tile.polys[0].getType() != DT_POLYTYPE_GROUND) {
        return std::nullopt;
    }
    const dtPoly& poly = tile.polys[0];
    const auto corner = [&](int i) {
        const float* vertex = &tile.verts[poly.verts[i % 4] * 3];
        return Vector2(vertex[0], vertex[2]);
    };
    Plain plain{.index = index,
                .cell = {tile.header->x, tile.header->y},
                .polygon = mesh.getPolyRefBase(&tile),
                .min = corner(0),
                .max = corner(0),
                .flags = poly.flags};
    for (int i = 1; i < 4; ++i) {
        plain.min = glm::min(plain.min, corner(i));
        plain.max = glm::max(plain.max, corner(i));
    }
    if (plain.max.x - plain.min.x < MinSide || plain.max.y - plain.min.y < MinSide) {
        return std::nullopt;
    }
    for (int edge = 0; edge < 4; ++edge) {
        const Vector2 a = corner(edge);
        const Vector2 b = corner(edge + 1);
        const bool onSide =
            (a.x == plain.min.x || a.x == plain.max.x) && (a.y == plain.min.y || a.y == plain.max.y);
        if (!onSide || (a.x != b.x) == (a.y != b.y)) {
            return std::nullopt; // Not a rectangle whose edges run along x and z.
        }
        const Side side = a.x == b.x ? (a.x == plain.min.x ? left : right) : (a.y == plain.min.y ? down : up);
        int links = 0;
        std::uint32_t neighbour = 0;
        for (unsigned int i = poly.firstLink; i != DT_NULL_LINK; i = tile.links[i].next) {
            const dtLink& link = tile.links[i];
            if (link.edge == edge) {
                constexpr unsigned char OnTileEdge = 0xff;
                const bool whole = link.side == OnTileEdge || (link.bmin == 0 && link.bmax == 255);
                neighbour = whole ? link.ref : 0;
                ++links;
            }
        }
        plain.across[side] = links == 1 ? neighbour : 0;
    }
    return plain;
}

bool Joined(const Plain& from, const Plain& to, Side side) {
    return from.across[side] == to.polygon && to.across[Opposite(side)] == from.polygon &&
           from.flags == to.flags && to.block < 0;
}

} // namespace

void NavBlocks::Clear() {
    blocks.clear();
    tiles.clear();
}

void NavBlocks::Build(const dtNavMesh& mesh) {
    Clear();
    std::map<std::pair<int, int>, Plain> plains; // By row, then column.
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        if (std::optional<Plain> plain = PlainOf(mesh, i)) {
            plains.emplace(std::pair(plain->cell.y, plain->cell.x), *plain);
        }
    }
    const auto at = [&](int column, int row) -> Plain* {
        const auto found = plains.find({row, column});
        return found == plains.end() ? nullptr : &found->second;
    };
    tiles.resize(static_cast<std::size_t>(mesh.getMaxTiles()));
    // Each block grows from its lowest row's first tile, first along its row, then a whole row at a time.
    std::vector<Plain*> row;
    for (auto& [cell, first] : plains) {
        if (first.block >= 0) {
            continue;
        }
        const int block = static_cast<int>(blocks.size());
        row = {&first};
        for (Plain* next = at(first.cell.x + 1, first.cell.y);
             next && Joined(*row.back(), *next, right) && next->min.y == first.min.y &&
             next->max.y == first.max.y;
             next = at(next->cell.x + 1, next->cell.y)) {
            row.push_back(next);
        }
        Block& grown =
            blocks.emplace_back(Block{.min = first.min, .max = row.back()->max, .flags = first.flags});
        for (std::size_t i = 1; i < row.size(); ++i) {
            grown.innerColumns.push_back(row[i]->min.x);
        }
        for (Plain* tile : row) {
            tile->block = block;
        }
        for (;;) {
            std::vector<Plain*> above;
            for (const Plain* below : row) {
                Plain* tile = at(below->cell.x, below->cell.y + 1);
                if (!tile || !Joined(*below, *tile, up) || tile->min.x != below->min.x ||
                    tile->max.x != below->max.x ||
                    (!above.empty() && (!Joined(*above.back(), *tile, right) ||
                                        tile->min.y != above[0]->min.y || tile->max.y != above[0]->max.y))) {
                    break;
                }
                above.push_back(tile);
            }
            if (above.size() != row.size()) {
                break;
            }
            grown.innerRows.push_back(above[0]->min.y);
            grown.max = above.back()->max;
            for (Plain* tile : above) {
                tile->block = block;
            }
            row = std::move(above);
        }
    }
    for (const auto& [cell, plain] : plains) {
        tiles[static_cast<std::size_t>(plain.index)] = {plain.polygon, plain.block, plain.min, plain.max};
    }
}

bool NavBlocks::SureToSee(const dtNavMesh& mesh, NavAreaMask areas, std::uint32_t polygon, Vector3 from,
                          Vector3 to) const {
    const std::size_t index = mesh.decodePolyIdTile(polygon);
    if (index >= tiles.size() || tiles[index].polygon != polygon) {
        return false;
    }
    const Tile& tile = tiles[index];
    const Block& block = blocks[static_cast<std::size_t>(tile.block)];
    const Vector2 a = OnGround(from);
    const Vector2 b = OnGround(to);
    const auto within = [](Vector2 point, Vector2 low, Vector2 high) {
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y; // Not NaN.
    };
    // The walk starts in the polygon given, and so must the look; it may start and end on a wall.
    return (block.flags & static_cast<unsigned short>(areas)) != 0 && within(a, tile.min, tile.max) &&
           within(b, block.min, block.max) && SqrDistance(from, to) <= MaxLook * MaxLook &&
           ClearOfCorners(block, a, b);
}

/// Whether the look keeps at least the margin from each corner where four of the block's tiles meet. Every
/// such corner lies on a line between two columns, so it is enough to ask, for each of those lines that the
/// look comes near, how near it passes the corners where it does. In doubles, which round far less than the
/// margin.
bool NavBlocks::ClearOfCorners(const Block& block, Vector2 from, Vector2 to) const {
    if (block.innerRows.empty()) {
        return true;
    }
    const glm::dvec2 start(from);
    const glm::dvec2 end(to);
    const glm::dvec2 way = end - start;
    const double length = glm::dot(way, way);
    const glm::dvec2 low = glm::min(start, end) - double{Margin};
    const glm::dvec2 high = glm::max(start, end) + double{Margin};
    const double slope = way.x == 0 ? 0 : way.y / way.x;
    constexpr double SqrMargin = double{Margin} * Margin;
    for (const double column : block.innerColumns) {
        if (column < low.x || column > high.x) {
            continue;
        }
        // Where the look lies within the margin of the line, along it.
        double near = low.y;
        double far = high.y;
        if (way.x != 0) {
            const double crossing = start.y + (column - start.x) * slope;
            const double spread = (std::abs(slope) + 1) * Margin;
            near = std::max(near, crossing - spread);
            far = std::min(far, crossing + spread);
        }
        for (auto row = std::ranges::lower_bound(block.innerRows, near);
             row != block.innerRows.end() && *row <= far; ++row) {
            const glm::dvec2 corner(column, *row);
            const glm::dvec2 toCorner = corner - start;
            const double along = glm::dot(toCorner, way);
            const double across = toCorner.x * way.y - toCorner.y * way.x;
            const bool close = along <= 0        ? glm::dot(toCorner, toCorner) < SqrMargin
                               : along >= length ? glm::dot(corner - end, corner - end) < SqrMargin
                                                 : across * across < SqrMargin * length;
            if (close) {
                return false;
            }
        }
    }
    return true;
}

} // namespace Engine
