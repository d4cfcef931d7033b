/*
 * Describes a circle of fixed radius that can be switched on and moved, and that is entered in at
 * most one search cell at a time. Toggle changes position, state and cell; the getters just report
 * them.
 */
#pragma once

#include "warloom/movement/contracts/IMovementTargetPositionMarker.h"

namespace Warloom {

class UnitTargetPositionMarker final : public virtual IMovementTargetPositionMarker {
public:
    UnitTargetPositionMarker(IGridSearchHandler& gridSearch, float radius, TerrainAreaMask areasMask)
        : gridSearch(gridSearch), radius(radius), areasMask(areasMask) {}
    UnitTargetPositionMarker(const UnitTargetPositionMarker&) = delete;
    UnitTargetPositionMarker& operator=(const UnitTargetPositionMarker&) = delete;
    // Takes the marker out of its cell before its memory goes.
    ~UnitTargetPositionMarker() override { LeaveCell(); }

    SearchCell* CurrSearchCell() const override { return cell; }
    bool Enabled() const override { return enabled; }
    Vector3 Position() const override { return position; }
    float Radius() const override { return radius; }
    TerrainAreaMask AreasMask() const override { return areasMask; }
    bool IsIn(Vector3 testPosition) const override {
        // Squares are compared, and the edge counts as inside: with radius 2, a squared distance
        // of 4 passes.
        return Engine::SqrDistance(testPosition, position) <= radius * radius;
    }
    void Toggle(bool enable, Vector3 newPosition = {}) override;

private:
    void LeaveCell();

    IGridSearchHandler& gridSearch;
    float radius;
    TerrainAreaMask areasMask;
    Ref<SearchCell> cell;
    Vector3 position;
    bool enabled = false;
};

} // namespace Warloom
