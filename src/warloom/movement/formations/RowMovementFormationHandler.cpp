/*
 * Lays one row of destinations per call, across the heading and `offset` behind the target, then
 * raises `offset` so that the next call lays the row behind it.
 */
#include "warloom/movement/formations/RowMovementFormationHandler.h"

#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementController.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/contracts/MovementFormationSelector.h"

namespace Warloom {

ErrorMessage RowMovementFormationHandler::GeneratePathDestinations(const PathDestinationInputData& input,
                                                                   int& amount, float& offset,
                                                                   std::vector<Vector3>& pathDestinations,
                                                                   int& generatedAmount) {
    const MovementFormationSelector& selector = *input.formationSelector;
    const float radius = Ref(input.refMvtComp->Controller())->Radius();
    // Places lie at odd multiples of this, so neighbours are two steps apart: spacing 1 and radius
    // 0.5 give 1.5, with places at 1.5, -1.5, 4.5 and -4.5.
    const float sideStep = selector.GetFloatPropertyValue("horizontal-spacing", "spacing") + radius;
    const float rowStep = selector.GetFloatPropertyValue("vertical-spacing", "spacing") + radius;
    const int count = selector.GetIntPropertyValue("amountPerRow");
    const Vector3 side = Engine::Normalized(Vector3(input.direction.z, 0, -input.direction.x));
    const Vector3 center = input.target.position - input.direction * offset;

    generatedAmount = 0;
    // Not bounded by `amount`, which may end below zero: 2 wanted and 5 accepted leave -3.
    for (int slot = 0; slot < count; ++slot) {
        const int steps = slot % 2 == 0 ? slot + 1 : -slot; // 1, -1, 3, -3, ...
        Vector3 place = center + side * (sideStep * static_cast<float>(steps));
        // Sampled first, as this sets the height that TestPlace gets; a place without one is
        // skipped.
        const ErrorMessage error = terrainMgr->SampleHeight(place, *input.refMvtComp, place.y)
                                       ? TestPlace(input, place)
                                       : ErrorMessage::invalid;
        if (error == ErrorMessage::none && IsInRange(input, place)) {
            --amount;
            ++generatedAmount;
            pathDestinations.push_back(place);
        } else if (error == ErrorMessage::searchCellNotFound) {
            // Leaves `offset` unchanged, while places already added stay in the list and in both
            // counts.
            return error;
        }
    }
    offset += rowStep;
    return ErrorMessage::none;
}

} // namespace Warloom
