#pragma once

#include "engine/core/Math.h"
#include "engine/navigation/NavMesh.h"

#include <cstdint>
#include <vector>

class dtNavMesh;

namespace Engine {

/// Rectangles of the navigation mesh made of whole tiles, each tile a single rectangular polygon that shares
/// its edges whole with its neighbours': open ground, such as a lane that nothing stands on. A look along the
/// ground between two points of one block that keeps clear of the corners where four of its tiles meet
/// reaches its end, so that it can be answered without walking the polygons, which a look along a lane of
/// tiles otherwise does a tile at a time.
///
/// The walk itself finds the same. Its polygons' edges run along x or z, so that which side of an edge a
/// point lies on rounds to the exact answer: it never crosses a wall of the block before the look's end, and
/// a wall behind the look never stops it. The shares of the way at which it crosses two edges of one polygon
/// could only round into each other's order where those edges meet, at a corner of four tiles, or at the
/// look's very end, where a look that falls short of it by a hundredth of a unit still counts as seen. A
/// float's rounding moves a crossing by about a millionth of the way, so that a margin from the corners and
/// a bound on the look's length keep both cases well clear of it.
class NavBlocks {
public:
    /// How far a look must keep from the corners where four tiles meet.
    static constexpr float Margin = 1.0F / 64;
    /// Longer looks are walked, so that rounding at their end stays within what counts as seen.
    static constexpr float MaxLook = 4000;

    /// Finds the blocks of the mesh as it now stands.
    void Build(const dtNavMesh& mesh);
    void Clear();

    /// True when the look from `from`, which lies in `polygon`, towards `to` through polygons of these areas
    /// is sure to reach it; false says nothing. For polygons of the mesh as it was when last built.
    [[nodiscard]] bool SureToSee(const dtNavMesh& mesh, NavAreaMask areas, std::uint32_t polygon,
                                 Vector3 from, Vector3 to) const;

    [[nodiscard]] std::size_t Count() const { return blocks.size(); }

private:
    struct Block {
        Vector2 min;
        Vector2 max;
        unsigned short flags = 0;
        /// Where its columns and rows of tiles meet inside it, in order.
        std::vector<double> innerColumns;
        std::vector<double> innerRows;
    };
    /// A tile's one polygon, by the tile's index in the mesh.
    struct Tile {
        std::uint32_t polygon = 0; ///< None when the tile lies in no block.
        int block = -1;
        Vector2 min;
        Vector2 max;
    };

    [[nodiscard]] bool ClearOfCorners(const Block& block, Vector2 from, Vector2 to) const;

    std::vector<Block> blocks;
    std::vector<Tile> tiles;
};

} // namespace Engine
