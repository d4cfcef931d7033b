#pragma once

#include "warloom/movement/formations/BaseMovementFormationHandler.h"
#include "warloom/movement/formations/RingMemo.h"

namespace Warloom {

/// Fills whole rings around the target. Its float property is "spacing", the extra gap between two rings.
class CircularMovementFormationHandler final : public BaseMovementFormationHandler {
public:
    ErrorMessage GeneratePathDestinations(const PathDestinationInputData& input, int& amount, float& offset,
                                          std::vector<Vector3>& pathDestinations,
                                          int& generatedAmount) override;

private:
    /// Appends the ring's places that are clear and meet the input's condition.
    ErrorMessage FillRing(const PathDestinationInputData& input, float offset, int count, int& amount,
                          std::vector<Vector3>& pathDestinations, int& generatedAmount);
    /// Whether a place of the ring that one of these reservations may have held is clear now, or cannot be
    /// told apart from the grid's edge.
    bool IsAnyFreed(const PathDestinationInputData& input, float offset, int count,
                    std::span<const ReservationJournal::Gone> gone);
    /// What the memo knows the ring by, when which of its places are clear depends on nothing else.
    [[nodiscard]] static std::optional<RingMemo::Ring> MemoKey(const PathDestinationInputData& input,
                                                               float offset, int count);

    RingMemo memo;
    std::vector<Vector3> clearPlaces;
    std::vector<std::uint32_t> clearSlots;
    /// Of a ring whose kept places are tested again: those places, their slots and what came near them.
    std::vector<Vector3> keptPlaces;
    std::vector<std::uint32_t> keptSlots;
    std::vector<ReservationJournal::Gone> cameNear;
};

} // namespace Warloom
