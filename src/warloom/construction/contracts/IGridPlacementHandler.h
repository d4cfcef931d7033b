#pragma once

#include "warloom/match/contracts/IGameService.h"
#include "warloom/match/utilities/Int2D.h"

namespace Warloom {

/// For a map whose buildings stand on a grid: which cells are taken. The placement service looks for one on
/// its own object.
class IGridPlacementHandler : public virtual IPreRunGameService {
public:
    const std::type_info& ServiceKey() const override { return typeid(IGridPlacementHandler); }

    [[nodiscard]] virtual int CellSize() const = 0;

    [[nodiscard]] virtual bool IsOccupied(Vector3 worldPosition) const = 0;
    [[nodiscard]] virtual bool IsOccupied(Int2D cellPosition) const = 0;
    [[nodiscard]] virtual bool IsOccupied(Int2D area, Int2D bottomLeftCell, bool isHorizontal) const = 0;
    [[nodiscard]] virtual bool IsOccupied(Int2D area, Vector3 bottomLeftPosition,
                                          bool isHorizontal) const = 0;

    virtual bool TryGetCellPosition(Vector3 worldPosition, Int2D& cell) const = 0;
    virtual bool TryGetCellPosition(Vector3 worldPosition, Vector3& cellPosition) const = 0;
    virtual bool TryGetCellPosition(Int2D cell, Vector3& cellPosition) const = 0;
};

} // namespace Warloom
