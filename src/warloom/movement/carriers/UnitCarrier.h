/*
 * Joins the carrier interface to the component base: configurable settings, a CarrierSeats that
 * knows who is inside, and the services that the work needs. Queries answer straight from `seats`
 * and `capacity`. The public actions only launch a request, which LaunchActionLocal hands to the
 * private local methods that change the state. Code inside the class that reacts to events may
 * call those directly.
 */
#pragma once

#include "warloom/entities/components/EntityComponentBase.h"
#include "warloom/entities/contracts/EntityAmountHandler.h"
#include "warloom/entities/contracts/EntityTargetPicker.h"
#include "warloom/hud/contracts/AudioClipFetcher.h"
#include "warloom/match/contracts/FreeFactionBehaviour.h"
#include "warloom/match/utilities/Int2D.h"
#include "warloom/movement/carriers/CarrierSeats.h"
#include "warloom/movement/contracts/IUnitCarrier.h"

namespace Warloom {

class EntityComponentTaskUIAsset;
class TerrainAreaType;
struct DeadEventArgs;

/// Lets a transport or a bunker hold units. One in a slot with a seat rides in view; any other is switched
/// off until it is let out. A free carrier may join the faction of whoever enters it.
class UnitCarrier final : public EntityComponentBase, public virtual IUnitCarrier {
public:
    static void Describe(Engine::Class<UnitCarrier>& type);

    const std::string& Code() const override { return EntityComponentBase::Code(); }
    // The sum of the amounts taken, not a head count: a unit that takes 2 and one that takes 1
    // make 3.
    int CurrAmount() const override { return seats.Load(); }
    int MaxAmount() const override { return capacity; }
    // Indexed by slot, with null for an empty one, so a caller has to skip the gaps. Letting a
    // unit out changes this list.
    const std::vector<Ref<IUnit>>& CarrierSlots() const override { return seats.Units(); }
    bool IsUnitStored(const IUnit* unit) const override { return seats.SlotOf(unit) >= 0; }
    bool AllowMovementToExitCarrier() const override { return allowMovementToExitCarrier; }

    Vector3 GetAddablePosition(IUnit* unit) override;
    Vector3 GetEjectablePosition(IUnit& unit) override;
    ErrorMessage CanMove(IUnit* unit, AddableUnitData addableData) override;
    ErrorMessage Move(IUnit* unit, AddableUnitData addableData) override;
    // Entering asks the same question as setting out. Add asks it again because the carrier may
    // have filled up during the walk.
    ErrorMessage CanAdd(IUnit* unit, AddableUnitData addableData) override {
        return CanMove(unit, addableData);
    }
    ErrorMessage Add(IUnit* unit, AddableUnitData addableData) override;

    // Also the target test of the grid search, so it must neither start a search nor switch an
    // entity on or off.
    ErrorMessage CanCallUnit(const SetTargetInputData& data) override;
    ErrorMessage CallUnitsAction(bool playerCommand) override;
    ErrorMessage EjectAction(IUnit* unit, bool destroyed, bool playerCommand) override;
    ErrorMessage EjectAllAction(bool destroyed, bool playerCommand) override;
    ErrorMessage LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) override;

    void HandleComponentUpgrade(IEntityComponent& sourceEntityComponent) override;
    bool OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) override;

private:
    void OnInit() override;
    void OnDisabled() override;
    void OnActiveStatusUpdated() override;
    bool OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                             std::vector<std::string>& disabledTaskCodes) override;

    [[nodiscard]] bool CheckConfiguration() const;
    void ReportRefusal(ErrorMessage reason, IUnit* unit, bool playerCommand) const;
    [[nodiscard]] Vector3 GetClosestPosition(const IUnit& unit,
                                             const std::vector<Ref<SceneObject>>& points) const;
    // Expects `factionEntity` to be set and the unit to have passed the earlier tests of CanMove.
    [[nodiscard]] ErrorMessage CanAdmit(const IUnit& unit, const AddableUnitData& addableData) const;

    void Stow(IUnit& unit, SceneObject* seat);
    void Unstow(IUnit& unit, Vector3 position);
    void JoinFactionOf(IUnit& unit);
    void ReturnToFreeFaction();

    // Every public action goes through here, so that the packing matches what LaunchActionLocal
    // reads.
    ErrorMessage Launch(ActionType action, IUnit* unit, bool destroyed, bool playerCommand);
    // `destroyed` says that the carrier is dying, not the unit.
    ErrorMessage EjectActionLocal(IUnit* unit, bool destroyed, bool playerCommand);
    ErrorMessage EjectAllActionLocal(bool destroyed, bool playerCommand);
    ErrorMessage CallUnitsActionLocal(bool playerCommand);

    void HandleEntityDead(IEntity& entity, const DeadEventArgs& args);
    void HandleCarriedUnitMovementStart(IMovementComponent& movement);
    void OnCarriedUnitDead(IEntity& unit);

    [[nodiscard]] std::string SlotTaskCode(int slot) const;
    [[nodiscard]] EntityComponentTaskUIAttributes SlotTask(int slot) const;

    Int2D tabID; ///< The task panel's tab for its buttons.
    FactionEntityTargetPicker targetPicker;
    // Sets up the slots and also limits the summed amounts, so either may run out first. With 5,
    // two units that take 2 each fill 4; a third would make 6 and is refused although a slot is
    // free.
    int capacity = 5;
    EntityAmountHandler customUnitSlots; ///< How much of the capacity each kind of unit takes.
    // Where units walk to get in; the closest to the unit is chosen. Must not be empty.
    std::vector<Ref<SceneObject>> addablePositions;
    // Applied to entry and exit points alike.
    std::vector<Ref<TerrainAreaType>> forcedTerrainAreas;
    AudioClipFetcher addUnitAudio;
    std::vector<Ref<SceneObject>> carrierPositions;   ///< The seats, by slot.
    std::vector<Ref<SceneObject>> ejectablePositions; ///< Empty to use `addablePositions`.
    bool canEjectSingleUnit = true;
    Ref<EntityComponentTaskUIAsset> ejectSingleUnitTaskUI;
    bool canEjectAllUnits = true; ///< Without it, even its death deliberately lets nobody out.
    Ref<EntityComponentTaskUIAsset> ejectAllUnitsTaskUI;
    AudioClipFetcher ejectUnitAudio;
    // Has no effect without a rallypoint, or for a unit that dies with the carrier.
    bool ejectToRallypoint = false;
    bool ejectOnDestroy = true; ///< False: its units die with it.
    bool allowMovementToExitCarrier = false;
    // Measured from the carrier's position; a negative value counts as 0.
    float callUnitsRange = 20;
    // This and `callAttackUnits` filter only units that are called; one sent here by an order is
    // not held to them.
    bool callIdleOnly = false;
    bool callAttackUnits = true;
    Ref<EntityComponentTaskUIAsset> callUnitsTaskUI;
    AudioClipFetcher callUnitsAudio;
    FreeFactionBehaviour freeFactionBehaviour;

    // The carrier's own entity; null until OnInit, which is why CanMove tests it.
    Ref<IFactionEntity> factionEntity;
    CarrierSeats seats;
    bool initAsFreeFaction = false;

    // The services are fetched in OnInit and are null before it; the carrier does not own them.
    ITerrainManager* terrainMgr = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
    IGameAudioManager* audioMgr = nullptr;
    ISelectionManager* selectionMgr = nullptr;
    IMovementManager* mvtMgr = nullptr;
    IGridSearchHandler* gridSearch = nullptr;
};

} // namespace Warloom
