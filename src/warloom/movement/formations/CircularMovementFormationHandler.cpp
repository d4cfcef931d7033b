#include "warloom/movement/formations/CircularMovementFormationHandler.h"

#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementController.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/movement/contracts/IMovementSystem.h"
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
    const ErrorMessage error = FillRing(input, offset, count, amount, pathDestinations, generatedAmount);
    if (error == ErrorMessage::none) {
        offset += spacing + radius;
    }
    return error;
}

ErrorMessage CircularMovementFormationHandler::FillRing(const PathDestinationInputData& input, float offset,
                                                        int count, int& amount,
                                                        std::vector<Vector3>& pathDestinations,
                                                        int& generatedAmount) {
    const auto take = [&](Vector3 place) {
        const ErrorMessage error = TestCondition(input, place);
        if (error == ErrorMessage::none) {
            pathDestinations.push_back(place);
            --amount;
            ++generatedAmount;
        }
        return error;
    };
    const std::optional<RingMemo::Ring> key = MemoKey(input, offset, count);
    IMovementSystem* navigation = mvtMgr->MvtSystem();
    const std::uint32_t revision = key && navigation ? navigation->Revision() : 0;
    bool isRecheck = false;
    if (key && navigation) {
        ReservationJournal& journal = gridSearch->ReservationChanges();
        const ReservationJournal::Mark now = journal.Now();
        if (const auto known = memo.Find(*key, journal, revision);
            known && (known->gone.empty() || !IsAnyFreed(input, offset, count, known->gone))) {
            if (!known->came.empty()) {
                // Kept apart from the memo, which keeping the ring again writes to.
                keptPlaces.assign(known->clear.begin(), known->clear.end());
                keptSlots.assign(known->slots.begin(), known->slots.end());
                cameNear.assign(known->came.begin(), known->came.end());
                isRecheck = true;
            } else {
                if (!known->gone.empty()) {
                    memo.Confirm(*key, now);
                }
                for (const Vector3& place : known->clear) {
                    if (take(place) == ErrorMessage::searchCellNotFound) {
                        return ErrorMessage::searchCellNotFound;
                    }
                }
                return ErrorMessage::none;
            }
        }
    }

    // Every slot of the ring; or, when reservations have only come since the ring was kept, which can take
    // places but free none, its clear places, each tested again as a fresh ring would test it if one of
    // those may hold it. A stream of units given places around one point in a frame each takes one of the
    // same ring, and the rest of the ring is not tested again for each.
    const ReservationJournal::Mark since = gridSearch->ReservationChanges().Now();
    clearPlaces.clear();
    clearSlots.clear();
    const Ring ring(input.target.position, offset, count);
    const int laid = isRecheck ? static_cast<int>(keptSlots.size()) : count;
    for (int i = 0; i < laid; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const auto slot = isRecheck ? keptSlots[at] : static_cast<std::uint32_t>(i);
        // The reservations are tested at the place as laid, before it is moved onto the mesh.
        Vector3 place = ring.Place(static_cast<int>(slot));
        ErrorMessage error = ErrorMessage::none;
        if (isRecheck && std::ranges::none_of(cameNear, [&](const ReservationJournal::Gone& came) {
                return came.MayHaveHeld(place);
            })) {
            place = keptPlaces[at];
        } else {
            if (!terrainMgr->SampleHeight(place, *input.refMvtComp, place.y) || !IsInRange(input, place)) {
                continue;
            }
            error = TestClear(input, place);
        }
        if (error == ErrorMessage::none) {
            clearPlaces.push_back(place);
            clearSlots.push_back(slot);
            error = take(place);
        }
        if (error == ErrorMessage::searchCellNotFound) {
            return error; // Kept nowhere, so that a place off the grid is reported each time.
        }
    }
    if (key && navigation) {
        memo.Keep(*key, clearPlaces, clearSlots, since, revision);
    }
    return ErrorMessage::none;
}

bool CircularMovementFormationHandler::IsAnyFreed(const PathDestinationInputData& input, float offset,
                                                  int count, std::span<const ReservationJournal::Gone> gone) {
    const Ring ring(input.target.position, offset, count);
    for (int slot = 0; slot < count; ++slot) {
        Vector3 place = ring.Place(slot);
        if (std::ranges::none_of(
                gone, [&](const ReservationJournal::Gone& went) { return went.MayHaveHeld(place); }) ||
            !terrainMgr->SampleHeight(place, *input.refMvtComp, place.y) || !IsInRange(input, place)) {
            continue;
        }
        const ErrorMessage error = TestClear(input, place);
        if (error == ErrorMessage::none || error == ErrorMessage::searchCellNotFound) {
            return true;
        }
    }
    return false;
}

std::optional<RingMemo::Ring> CircularMovementFormationHandler::MemoKey(const PathDestinationInputData& input,
                                                                        float offset, int count) {
    // A place that must lie in range of the order's source, or heights sampled for more than one area, would
    // make the answer depend on more than the ring and the unit's size.
    const std::span<const Ref<TerrainAreaType>> terrainAreas = input.refMvtComp->TerrainAreas();
    if ((input.source.testTargetInRange && input.source.sourceTargetComponent) || terrainAreas.size() > 1) {
        return std::nullopt;
    }
    const IMovementController& controller = *Ref(input.refMvtComp->Controller());
    return RingMemo::Ring{input.target.position,
                          offset,
                          count,
                          controller.Radius(),
                          controller.NavigationAreaMask(),
                          input.refMvtComp->AreasMask(),
                          terrainAreas.empty() ? nullptr : terrainAreas.front().Get(),
                          input.playerCommand};
}

} // namespace Warloom
