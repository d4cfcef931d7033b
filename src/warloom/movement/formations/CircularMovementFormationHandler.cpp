#include "warloom/movement/formations/CircularMovementFormationHandler.h"

#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementController.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/contracts/MovementFormationSelector.h"
#include "warloom/movement/formations/Ring.h"

namespace Warloom {

ErrorMessage CircularMovementFormationHandler::GeneratePathDestinations(
    const PathDestinationInputData& input, int& amount, float& offset, std::vector<Vector3>& pathDestinations,
    int& generatedAmount) {
    generatedAmount = 0;
    const float spacing = input.formationSelector->GetFloatPropertyValue("spacing");
    const float radius = Ref(input.refMvtComp->Controller())->Radius();
    // Its places lie `offset` from the centre, or up to a radius nearer once moved onto the mesh; and the
    // next pass lies farther still, unless a negative spacing draws the rings inwards.
    if (spacing + radius >= 0 && input.reach.IsBeyond(input.target.position, offset - radius)) {
        return ErrorMessage::mvtTargetPositionNotFound;
    }
    int count = Ring::CountFor(offset, radius);
    if (count == 0 && offset == 0) {
        count = 1;
    }
    const Ring ring(input.target.position, offset, count);
    for (int slot = 0; slot < count; ++slot) {
        Vector3 place = ring.Place(slot);
        if (!terrainMgr->SampleHeight(place, *input.refMvtComp, place.y) || !IsInRange(input, place)) {
            continue;
        }
        const ErrorMessage error = TestPlace(input, place);
        if (error == ErrorMessage::searchCellNotFound) {
            return error;
        }
        if (error == ErrorMessage::none) {
            pathDestinations.push_back(place);
            --amount;
            ++generatedAmount;
        }
    }
    offset += spacing + radius;
    return ErrorMessage::none;
}

} // namespace Warloom
