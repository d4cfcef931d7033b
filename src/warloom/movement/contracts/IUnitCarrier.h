#pragma once

#include "warloom/construction/contracts/IAddableUnit.h"
#include "warloom/entities/contracts/IEntityComponent.h"

namespace Warloom {

struct UnitCarrierEventArgs;

/// Takes units into numbered slots, and lets them out again.
class IUnitCarrier : public virtual IEntityComponent, public virtual IAddableUnit {
public:
    enum class ActionType : std::uint8_t { eject, ejectAll, callUnits };

    [[nodiscard]] const std::string& Code() const override = 0;

    /// The capacity in use; a unit may take more than one.
    [[nodiscard]] virtual int CurrAmount() const = 0;
    [[nodiscard]] virtual int MaxAmount() const = 0;
    [[nodiscard]] bool HasMaxAmount() const { return CurrAmount() >= MaxAmount(); }
    /// Empty slots are absent.
    [[nodiscard]] virtual const std::vector<Ref<IUnit>>& CarrierSlots() const = 0;
    [[nodiscard]] virtual bool IsUnitStored(const IUnit* unit) const = 0;
    /// Whether a player's order to move lets a unit out.
    [[nodiscard]] virtual bool AllowMovementToExitCarrier() const = 0;
    [[nodiscard]] virtual Vector3 GetEjectablePosition(IUnit& unit) = 0;

    [[nodiscard]] virtual ErrorMessage CanCallUnit(const SetTargetInputData& data) = 0;
    virtual ErrorMessage CallUnitsAction(bool playerCommand) = 0;
    /// `destroyed` says that the carrier's death is the reason.
    virtual ErrorMessage EjectAction(IUnit* unit, bool destroyed, bool playerCommand) = 0;
    virtual ErrorMessage EjectAllAction(bool destroyed, bool playerCommand) = 0;

    Event<IUnitCarrier&, const UnitCarrierEventArgs&> UnitAdded;
    Event<IUnitCarrier&, const UnitCarrierEventArgs&> UnitRemoved;
    Event<IUnitCarrier&, const UnitCarrierEventArgs&> UnitCalled;
};

} // namespace Warloom
