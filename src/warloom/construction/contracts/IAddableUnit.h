#pragma once

#include "warloom/Forward.h"
#include "warloom/match/contracts/ErrorMessage.h"

namespace Warloom {

struct SetTargetInputData;

/// How a unit is sent to, or taken into, an IAddableUnit.
struct AddableUnitData {
    AddableUnitData() = default;
    AddableUnitData(IEntityTargetComponent* sourceTargetComponent, bool playerCommand,
                    bool allowDifferentFaction, bool isMoveAttackRequest);
    AddableUnitData(IEntityTargetComponent* sourceTargetComponent, const SetTargetInputData& input,
                    bool allowDifferentFaction);
    AddableUnitData(bool playerCommand, bool allowDifferentFaction, bool isMoveAttackRequest);

    bool allowDifferentFaction = false;
    bool isMoveAttackRequest = false;
    Ref<IEntityTargetComponent> sourceTargetComponent; ///< The unit's component that asked, if any.
    bool ignoreMvt = false;                            ///< Add at once, without walking there.
    bool forceSlot = false;
    int forcedSlotID = -1;
    bool playerCommand = false;
};

/// What every part that takes in units asks first of one that is sent to it: that it exists, can be
/// interacted with and lives.
[[nodiscard]] ErrorMessage CanSendLivingUnit(IUnit* unit);
/// Those, and that it belongs to the owner's faction unless the request allows another. A carrier judges
/// factions by rules of its own.
[[nodiscard]] ErrorMessage CanSendUnit(IUnit* unit, const IEntity* owner, const AddableUnitData& addableData);

/// A part that a unit can be sent to and added to: worker slots, a drop-off point, a carrier.
class IAddableUnit : public virtual Engine::Component {
public:
    /// Distinct among the addable parts of one entity.
    [[nodiscard]] virtual const std::string& Code() const = 0;
    /// Where it receives that unit.
    [[nodiscard]] virtual Vector3 GetAddablePosition(IUnit* unit) = 0;

    [[nodiscard]] virtual ErrorMessage CanMove(IUnit* unit, AddableUnitData addableData) = 0;
    virtual ErrorMessage Move(IUnit* unit, AddableUnitData addableData) = 0;
    [[nodiscard]] virtual ErrorMessage CanAdd(IUnit* unit, AddableUnitData addableData) = 0;
    /// The unit's movement calls it on arrival.
    virtual ErrorMessage Add(IUnit* unit, AddableUnitData addableData) = 0;
};

} // namespace Warloom
