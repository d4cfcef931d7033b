/*
 * Declares the component that links a unit to the carrier it rides in. The carrier, slot and slot
 * ID form one state: they are set together on entry, cleared together on removal, and open to
 * others only through getters. Orders come in through SetTarget or the target checks, and ejection
 * goes through the action methods.
 */
#pragma once

#include "warloom/entities/components/FactionEntityTargetComponent.h"
#include "warloom/match/utilities/FollowTransform.h"
#include "warloom/movement/contracts/ICarriableUnit.h"

namespace Warloom {

/// Sends its unit to a carrier, and keeps it on its seat until it is let out.
class CarriableUnit final : public FactionEntityTargetComponent<IFactionEntity>,
                            public virtual ICarriableUnit {
public:
    enum class ActionType : std::uint8_t { eject };

    static void Describe(Engine::Class<CarriableUnit>& type);

    IUnitCarrier* CurrCarrier() const override { return currCarrier; }
    SceneObject* CurrSlot() const override { return currSlot; }
    int CurrSlotID() const override { return currSlotID; }
    /// It never keeps its unit busy.
    bool IsIdle() const override { return true; }

    AddableUnitData GetAddableData(bool playerCommand) override;
    AddableUnitData GetAddableData(const SetTargetInputData& input) override;
    ErrorMessage IsTargetValid(const SetTargetInputData& testInput) override;
    // Distance never rules out a target here, so a far carrier is as acceptable as a near one.
    bool IsTargetInRange(Vector3 /*sourcePosition*/, const TargetData<IEntity>& /*target*/) override {
        return true;
    }

    using TargetComponentBase::SetTarget;
    // Without the using-declaration above, this overload would hide the base ones, and
    // OnComponentUpgraded needs the one that takes a TargetData.
    ErrorMessage SetTarget(IUnitCarrier* carrier, AddableUnitData addableData) override;
    void OnCarrierUnitAdded(IUnitCarrier& carrier, const UnitCarrierEventArgs& args) override;

    ErrorMessage EjectAction(bool playerCommand);
    ErrorMessage LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) override;
    bool OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) override;

private:
    void OnTargetInit() override;
    void OnComponentUpgraded(TargetComponentBase& source) override;
    void OnTargetPostLocked(const SetTargetInputData& input, bool sameTarget) override;
    bool OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                             std::vector<std::string>& disabledTaskCodes) override;
    void OnFrame() override;

    [[nodiscard]] ErrorMessage CanEnter(IUnitCarrier* carrier, const AddableUnitData& addableData) const;
    ErrorMessage EjectActionLocal(bool playerCommand);
    void HandleTargetCarrierUnitRemoved(IUnitCarrier& carrier, const UnitCarrierEventArgs& args);

    Ref<EntityComponentTaskUIAsset> ejectionTaskUI;
    // Passed on in each AddableUnitData built here, so the carrier's CanMove receives it with the
    // unit.
    bool allowDifferentFactions = true;

    Ref<IUnit> unit;
    Ref<IUnitCarrier> currCarrier;
    Ref<SceneObject> currSlot;
    // Holds -1 before the first ride and after each removal.
    int currSlotID = -1;
    FollowTransform slotFollowHandler;
};

} // namespace Warloom
