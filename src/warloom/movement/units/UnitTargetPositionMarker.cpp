/*
 * Keeps the marker registered with the search cell that its position falls in, and takes it out
 * again once it is disabled.
 */
#include "warloom/movement/units/UnitTargetPositionMarker.h"

#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/movement/search/SearchCell.h"

namespace Warloom {

void UnitTargetPositionMarker::Toggle(bool enable, Vector3 newPosition) {
    enabled = enable;
    if (!enable) {
        LeaveCell();
        return;
    }
    position = newPosition;
    // Outside the grid it stays in the cell that it had.
    if (SearchCell* next = nullptr;
        gridSearch.TryGetSearchCell(position, next) == ErrorMessage::none && next != cell.Get()) {
        LeaveCell();
        cell = next;
    }
    if (cell) {
        cell->Add(*this);
    }
}

void UnitTargetPositionMarker::LeaveCell() {
    // The field is emptied before the cell is told, so a second call finds null and does nothing.
    if (SearchCell* left = std::exchange(cell, nullptr)) {
        left->Remove(*this);
    }
}

} // namespace Warloom
