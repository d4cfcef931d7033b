#pragma once

#include "warloom/entities/contracts/IEntityTargetComponent.h"

namespace Warloom {

class IUnitCarrier;
struct AddableUnitData;
struct UnitCarrierEventArgs;

/// A unit's side of being carried.
class ICarriableUnit : public virtual IEntityTargetComponent {
public:
    using IEntityTargetComponent::SetTarget;

    [[nodiscard]] virtual IUnitCarrier* CurrCarrier() const = 0;
    /// The seat that it rides on; null for a hidden one.
    [[nodiscard]] virtual SceneObject* CurrSlot() const = 0;
    [[nodiscard]] virtual int CurrSlotID() const = 0;

    [[nodiscard]] virtual AddableUnitData GetAddableData(bool playerCommand) = 0;
    [[nodiscard]] virtual AddableUnitData GetAddableData(const SetTargetInputData& input) = 0;
    virtual void OnCarrierUnitAdded(IUnitCarrier& carrier, const UnitCarrierEventArgs& args) = 0;
    /// Sends the unit to a carrier that calls it.
    virtual ErrorMessage SetTarget(IUnitCarrier* carrier, AddableUnitData addableData) = 0;

    Event<IUnitCarrier&, const UnitCarrierEventArgs&> UnitAdded;
    Event<IUnitCarrier&, const UnitCarrierEventArgs&> UnitRemoved;
};

} // namespace Warloom
