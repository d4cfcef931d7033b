/*
 * Carries notices across a match from the code where something happens to listeners that need not
 * know that code. A source calls a Raise method, which passes the sender and its arguments to the
 * public Event that handlers subscribe to. Most raises are plain forwards to one event; the pure
 * virtual ones leave the implementation to supply a sender, apply a condition or raise a further
 * event. Since services are registered before the first Init, another service can fetch this one
 * and subscribe from its own Init.
 */
#pragma once

#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

// Forward declarations are enough, as these types are passed on by reference and not used here. A
// handler that calls into such a sender has to include its header.
class IAttackObject;
class IBuildingPlacementHandler;
class IEffectObject;
class IEntityComponentTaskInput;
class IPendingTaskEntityComponent;
class IResourceGenerator;
class ISearchObstacle;

/// The match's event bus: facts for whoever wants to react. Most are twins of an entity's own event, raised
/// at the same moment. Every handler has run when a raise returns.
class IGlobalEventPublisher : public virtual IPreRunGameService {
public:
    // The key is the interface, so GetService<IGlobalEventPublisher> finds the implementing class.
    // Without the override the key would be the typeid of that class, and the lookup by exact type
    // would miss it.
    const std::type_info& ServiceKey() const override { return typeid(IGlobalEventPublisher); }

    // --- The match and its factions

    Event<IFactionSlot&, const ResourceUpdateEventArgs&> FactionSlotResourceAmountUpdatedGlobal;
    // SetState also announces a change to the state already held. A handler that must act once per
    // real change has to remember the last state and compare.
    Event<IGameManager&> GameStateUpdatedGlobal;
    // Both defeat events have the same signature, so a handler subscribed to the wrong one still
    // compiles. This one tells that a condition was triggered, the next that the slot was
    // defeated.
    Event<IFactionSlot&, const DefeatConditionEventArgs&> FactionSlotDefeatConditionTriggeredGlobal;
    Event<IFactionSlot&, const DefeatConditionEventArgs&> FactionSlotDefeatedGlobal;

    // The arguments travel by const reference and the handlers finish before the call returns, so
    // a caller may pass a temporary. A handler that needs the arguments later must copy them.
    void RaiseFactionSlotResourceAmountUpdatedGlobal(IFactionSlot& sender,
                                                     const ResourceUpdateEventArgs& args) {
        FactionSlotResourceAmountUpdatedGlobal.Raise(sender, args);
    }
    // Takes no sender although the event needs an IGameManager&, so the implementation has to know
    // the manager of its match.
    virtual void RaiseGameStateUpdatedGlobal() = 0;
    void RaiseFactionSlotDefeatConditionTriggeredGlobal(IFactionSlot& sender,
                                                        const DefeatConditionEventArgs& args) {
        FactionSlotDefeatConditionTriggeredGlobal.Raise(sender, args);
    }
    void RaiseFactionSlotDefeatedGlobal(IFactionSlot& sender, const DefeatConditionEventArgs& args) {
        FactionSlotDefeatedGlobal.Raise(sender, args);
    }

    // --- Creation

    Event<IBuilding&> BuildingBuiltGlobal;
    // Placed is not yet built: IFactionManager counts a building once it is built, so a handler
    // here can find it missing from the amounts.
    Event<IBuilding&> BuildingPlacedGlobal;
    Event<IEntity&> EntityInitiatedGlobal;
    Event<IResource&> ResourceInitiatedGlobal;
    Event<IUnit&> UnitInitiatedGlobal;

    void RaiseBuildingBuiltGlobal(IBuilding& sender) { BuildingBuiltGlobal.Raise(sender); }
    void RaiseBuildingPlacedGlobal(IBuilding& sender) { BuildingPlacedGlobal.Raise(sender); }
    // Fires the general event alone. Neither this raise nor the ones for buildings, resources and
    // units calls another, so a source that wants both kinds of listener told makes both calls, in
    // the order in which they should hear.
    void RaiseEntityInitiatedGlobal(IEntity& sender) { EntityInitiatedGlobal.Raise(sender); }
    void RaiseResourceInitiatedGlobal(IResource& sender) { ResourceInitiatedGlobal.Raise(sender); }
    void RaiseUnitInitiatedGlobal(IUnit& sender) { UnitInitiatedGlobal.Raise(sender); }

    // --- Health and death

    Event<IBuilding&, const DeadEventArgs&> BuildingDeadGlobal;
    Event<IBuilding&, const HealthUpdateArgs&> BuildingHealthUpdatedGlobal;
    // The same death can be reported at several levels, for example as an entity, a faction entity
    // and a unit. A tally that subscribes to more than one of them counts such a death more than
    // once.
    Event<IEntity&, const DeadEventArgs&> EntityDeadGlobal;
    Event<IEntity&, const HealthUpdateArgs&> EntityHealthUpdatedGlobal;
    Event<IFactionEntity&, const DeadEventArgs&> FactionEntityDeadGlobal;
    Event<IFactionEntity&, const HealthUpdateArgs&> FactionEntityHealthUpdatedGlobal;
    Event<IResource&, const DeadEventArgs&> ResourceDeadGlobal;
    Event<IResource&, const HealthUpdateArgs&> ResourceHealthUpdatedGlobal;
    Event<IUnit&, const DeadEventArgs&> UnitDeadGlobal;
    Event<IUnit&, const HealthUpdateArgs&> UnitHealthUpdatedGlobal;
    // Maximum health is reported at the entity level alone, so a listener interested in one kind
    // has to test the sender. The signature equals that of EntityHealthUpdatedGlobal, and a
    // handler shared by both cannot tell from its parameters which one fired.
    Event<IEntity&, const HealthUpdateArgs&> EntityMaxHealthUpdatedGlobal;

    // The sender is a building whose death is being reported, so a handler should read what it
    // needs during the call and not keep the reference.
    void RaiseBuildingDeadGlobal(IBuilding& sender, const DeadEventArgs& args) {
        BuildingDeadGlobal.Raise(sender, args);
    }
    void RaiseBuildingHealthUpdatedGlobal(IBuilding& sender, const HealthUpdateArgs& args) {
        BuildingHealthUpdatedGlobal.Raise(sender, args);
    }
    void RaiseEntityDeadGlobal(IEntity& sender, const DeadEventArgs& args) {
        EntityDeadGlobal.Raise(sender, args);
    }
    void RaiseEntityHealthUpdatedGlobal(IEntity& sender, const HealthUpdateArgs& args) {
        EntityHealthUpdatedGlobal.Raise(sender, args);
    }
    void RaiseFactionEntityDeadGlobal(IFactionEntity& sender, const DeadEventArgs& args) {
        FactionEntityDeadGlobal.Raise(sender, args);
    }
    void RaiseFactionEntityHealthUpdatedGlobal(IFactionEntity& sender, const HealthUpdateArgs& args) {
        FactionEntityHealthUpdatedGlobal.Raise(sender, args);
    }
    void RaiseResourceDeadGlobal(IResource& sender, const DeadEventArgs& args) {
        ResourceDeadGlobal.Raise(sender, args);
    }
    void RaiseResourceHealthUpdatedGlobal(IResource& sender, const HealthUpdateArgs& args) {
        ResourceHealthUpdatedGlobal.Raise(sender, args);
    }
    void RaiseUnitDeadGlobal(IUnit& sender, const DeadEventArgs& args) { UnitDeadGlobal.Raise(sender, args); }
    void RaiseUnitHealthUpdatedGlobal(IUnit& sender, const HealthUpdateArgs& args) {
        UnitHealthUpdatedGlobal.Raise(sender, args);
    }
    void RaiseEntityMaxHealthUpdatedGlobal(IEntity& sender, const HealthUpdateArgs& args) {
        EntityMaxHealthUpdatedGlobal.Raise(sender, args);
    }

    // --- Changing sides

    Event<IEntity&, const FactionUpdateArgs&> EntityFactionUpdateCompleteGlobal;
    // The order of declaration is not the order of events: a source raises this one before the
    // change of faction and the Complete one after it. Both pass the same argument type, so a
    // swapped subscription compiles.
    Event<IEntity&, const FactionUpdateArgs&> EntityFactionUpdateStartGlobal;

    void RaiseEntityFactionUpdateCompleteGlobal(IEntity& sender, const FactionUpdateArgs& args) {
        EntityFactionUpdateCompleteGlobal.Raise(sender, args);
    }
    void RaiseEntityFactionUpdateStartGlobal(IEntity& sender, const FactionUpdateArgs& args) {
        EntityFactionUpdateStartGlobal.Raise(sender, args);
    }

    // --- Upgrades. One that only unlocks its target has no source entity, and so no sender.

    Event<IBuilding*, const UpgradeEventArgs<IEntity>&> BuildingUpgradedGlobal;
    // The sender is a reference, as a component upgrade has an entity to report. The argument type
    // is UpgradeEventArgs<IEntityComponent>, so a handler written for the entity upgrades does not
    // fit here.
    Event<IEntity&, const UpgradeEventArgs<IEntityComponent>&> EntityComponentUpgradedGlobal;
    Event<IEntity&, const UpgradeEventArgs<IEntity>&> EntityInstanceUpgradedGlobal;
    Event<IEntity*, const UpgradeEventArgs<IEntity>&> EntityUpgradedGlobal;
    Event<IUnit*, const UpgradeEventArgs<IEntity>&> UnitUpgradedGlobal;

    // Passes a null sender on unchanged, as the raises for entity and unit upgrades do. A handler
    // has to test the pointer before reading from it and take the facts of an unlock from args.
    void RaiseBuildingUpgradedGlobal(IBuilding* sender, const UpgradeEventArgs<IEntity>& args) {
        BuildingUpgradedGlobal.Raise(sender, args);
    }
    void RaiseEntityComponentUpgradedGlobal(IEntity& sender, const UpgradeEventArgs<IEntityComponent>& args) {
        EntityComponentUpgradedGlobal.Raise(sender, args);
    }
    void RaiseEntityInstanceUpgradedGlobal(IEntity& sender, const UpgradeEventArgs<IEntity>& args) {
        EntityInstanceUpgradedGlobal.Raise(sender, args);
    }
    void RaiseEntityUpgradedGlobal(IEntity* sender, const UpgradeEventArgs<IEntity>& args) {
        EntityUpgradedGlobal.Raise(sender, args);
    }
    void RaiseUnitUpgradedGlobal(IUnit* sender, const UpgradeEventArgs<IEntity>& args) {
        UnitUpgradedGlobal.Raise(sender, args);
    }

    // --- Targets, attacks and effects

    Event<IAttackComponent&> AttackSwitchCompleteGlobal;
    // The two switch events carry the attack component and nothing else, so a handler asks the
    // sender for further details.
    Event<IAttackComponent&> AttackSwitchStartGlobal;
    Event<IEffectObject&> EffectObjectCreatedGlobal;
    Event<IEffectObject&> EffectObjectDestroyedGlobal;
    // The locked, start and stop events share one signature. One handler can serve all three, but
    // its parameters do not say which of them called it.
    Event<IEntityTargetComponent&, const TargetDataEventArgs&> EntityComponentTargetLockedGlobal;
    Event<IEntityTargetComponent&, const TargetDataEventArgs&> EntityComponentTargetStartGlobal;
    Event<IEntityTargetComponent&, const TargetDataEventArgs&> EntityComponentTargetStopGobal;
    Event<IAttackObject&, const AttackObjectTargetEventArgs&> AttackObjectApplyDamageGlobal;

    void RaiseAttackSwitchCompleteGlobal(IAttackComponent& sender) {
        AttackSwitchCompleteGlobal.Raise(sender);
    }
    void RaiseAttackSwitchStartGlobal(IAttackComponent& sender) { AttackSwitchStartGlobal.Raise(sender); }
    void RaiseEffectObjectCreatedGlobal(IEffectObject& sender) { EffectObjectCreatedGlobal.Raise(sender); }
    void RaiseEffectObjectDestroyedGlobal(IEffectObject& sender) {
        EffectObjectDestroyedGlobal.Raise(sender);
    }
    void RaiseEntityComponentTargetLockedGlobal(IEntityTargetComponent& sender,
                                                const TargetDataEventArgs& args) {
        EntityComponentTargetLockedGlobal.Raise(sender, args);
    }
    void RaiseEntityComponentTargetStartGlobal(IEntityTargetComponent& sender,
                                               const TargetDataEventArgs& args) {
        EntityComponentTargetStartGlobal.Raise(sender, args);
    }
    void RaiseEntityComponentTargetStopGlobal(IEntityTargetComponent& sender,
                                              const TargetDataEventArgs& args) {
        EntityComponentTargetStopGobal.Raise(sender, args);
    }
    void RaiseAttackObjectApplyDamageGlobal(IAttackObject& sender, const AttackObjectTargetEventArgs& args) {
        AttackObjectApplyDamageGlobal.Raise(sender, args);
    }

    // --- Movement

    Event<IMovementComponent&> MovementStartGlobal;
    Event<IMovementComponent&> MovementStopGlobal;
    // A listener that keeps a set of enabled obstacles needs both this event and the next; with
    // this one alone its set would never shrink.
    Event<ISearchObstacle&> SearchObstacleEnabledGlobal;
    Event<ISearchObstacle&> SearchObstacleDisabledGlobal;

    void RaiseMovementStartGlobal(IMovementComponent& sender) { MovementStartGlobal.Raise(sender); }
    void RaiseMovementStopGlobal(IMovementComponent& sender) { MovementStopGlobal.Raise(sender); }
    void RaiseSearchObstacleEnabledGlobal(ISearchObstacle& sender) {
        SearchObstacleEnabledGlobal.Raise(sender);
    }
    void RaiseSearchObstacleDisabledGlobal(ISearchObstacle& sender) {
        SearchObstacleDisabledGlobal.Raise(sender);
    }

    // --- Tasks

    Event<IEntity&, const TaskUIReloadEventArgs&> EntityComponentPendingTaskUIReloadRequestGlobal;
    // The sender is the component, whereas the pending task request above names the entity, so one
    // handler cannot serve both. Their raises default the arguments, so a caller with nothing
    // special to ask for passes the sender alone.
    Event<IEntityComponent&, const TaskUIReloadEventArgs&> EntityComponentTaskUIReloadRequestGlobal;
    // The three pending task events tell which component was concerned and not what changed in it;
    // a handler has to look that up through the sender.
    Event<IPendingTaskEntityComponent&> PendingTaskEntityComponentAdded;
    Event<IPendingTaskEntityComponent&> PendingTaskEntityComponentRemoved;
    Event<IPendingTaskEntityComponent&> PendingTaskEntityComponentUpdated;
    Event<IEntityComponentTaskInput&> EntityComponentTaskInputInitializedGlobal;

    /// Only for an entity of the local player that is selected alone.
    virtual void RaiseEntityComponentPendingTaskUIReloadRequestGlobal(IEntity& sender,
                                                                      TaskUIReloadEventArgs args = {}) = 0;
    /// Only for a component of a selected entity.
    virtual void RaiseEntityComponentTaskUIReloadRequestGlobal(IEntityComponent& sender,
                                                               TaskUIReloadEventArgs args = {}) = 0;
    // Unlike the two reload requests, this forward checks neither selection nor faction. A
    // listener that shows tasks to the local player has to filter by the sender itself.
    void RaisePendingTaskEntityComponentAdded(IPendingTaskEntityComponent& sender) {
        PendingTaskEntityComponentAdded.Raise(sender);
    }
    void RaisePendingTaskEntityComponentRemoved(IPendingTaskEntityComponent& sender) {
        PendingTaskEntityComponentRemoved.Raise(sender);
    }
    void RaisePendingTaskEntityComponentUpdated(IPendingTaskEntityComponent& sender) {
        PendingTaskEntityComponentUpdated.Raise(sender);
    }
    void RaiseEntityComponentTaskInputInitializedGlobal(IEntityComponentTaskInput& sender) {
        EntityComponentTaskInputInitializedGlobal.Raise(sender);
    }

    // --- Placement and territory

    Event<IBorder&> BorderActivatedGlobal;
    Event<IBorder&> BorderDisabledGlobal;
    // The border is the sender and the resource side of the notice is in args. A listener that
    // follows one resource across borders needs the removed event as well, or it keeps a stale
    // border.
    Event<IBorder&, const ResourceEventArgs&> BorderResourceAddedGlobal;
    Event<IBorder&, const ResourceEventArgs&> BorderResourceRemovedGlobal;
    Event<IBuilding&> BuildingPlacementStartGlobal;
    // Passes the building without its new status, which the handler has to obtain from the sender.
    Event<IBuilding&> BuildingPlacementStatusUpdatedGlobal;
    Event<IBuilding&> BuildingPlacementStopGlobal;
    // Comes from the placement handler and not from a building, so the notice does not say which
    // building was being placed.
    Event<IBuildingPlacementHandler&> BuildingPlacementResetGlobal;

    void RaiseBorderActivatedGlobal(IBorder& sender) { BorderActivatedGlobal.Raise(sender); }
    void RaiseBorderDisabledGlobal(IBorder& sender) { BorderDisabledGlobal.Raise(sender); }
    void RaiseBorderResourceAddedGlobal(IBorder& sender, const ResourceEventArgs& args) {
        BorderResourceAddedGlobal.Raise(sender, args);
    }
    void RaiseBorderResourceRemovedGlobal(IBorder& sender, const ResourceEventArgs& args) {
        BorderResourceRemovedGlobal.Raise(sender, args);
    }
    void RaiseBuildingPlacementStartGlobal(IBuilding& sender) { BuildingPlacementStartGlobal.Raise(sender); }
    void RaiseBuildingPlacementStatusUpdatedGlobal(IBuilding& sender) {
        BuildingPlacementStatusUpdatedGlobal.Raise(sender);
    }
    void RaiseBuildingPlacementStopGlobal(IBuilding& sender) { BuildingPlacementStopGlobal.Raise(sender); }
    void RaiseBuildingPlacementResetGlobal(IBuildingPlacementHandler& sender) {
        BuildingPlacementResetGlobal.Raise(sender);
    }

    // --- Resources

    Event<IEntity&, const ResourceAmountEventArgs&> UnitResourceDropOffCompleteGlobal;
    // Start passes ResourceEventArgs while completion passes ResourceAmountEventArgs, so a count
    // of delivered amounts belongs on completion. In both, the sender is typed as IEntity, and a
    // handler that needs the unit has to convert it.
    Event<IEntity&, const ResourceEventArgs&> UnitResourceDropOffStartGlobal;
    Event<IResourceGenerator&, const ResourceAmountEventArgs&> ResourceGeneratorCollectedGlobal;
    // Initialisation has no amount to report, so the generator is passed alone, unlike on
    // collection.
    Event<IResourceGenerator&> ResourceGeneratorInitGlobal;

    void RaiseUnitResourceDropOffCompleteGlobal(IEntity& sender, const ResourceAmountEventArgs& args) {
        UnitResourceDropOffCompleteGlobal.Raise(sender, args);
    }
    void RaiseUnitResourceDropOffStartGlobal(IEntity& sender, const ResourceEventArgs& args) {
        UnitResourceDropOffStartGlobal.Raise(sender, args);
    }
    void RaiseResourceGeneratorCollectedGlobal(IResourceGenerator& sender,
                                               const ResourceAmountEventArgs& args) {
        ResourceGeneratorCollectedGlobal.Raise(sender, args);
    }
    void RaiseResourceGeneratorInitGlobal(IResourceGenerator& sender) {
        ResourceGeneratorInitGlobal.Raise(sender);
    }

    // --- Selection and the pointer

    Event<IEntity&> EntityMouseEnterGlobal;
    Event<IEntity&> EntityMouseExitGlobal;
    Event<IEntity&, const EntitySelectionEventArgs&> EntitySelectedGlobal;
    Event<IEntity&> EntityDeselectedGlobal;
    // The events for one kind have no raise of their own: they follow from
    // RaiseEntitySelectedGlobal and RaiseEntityDeselectedGlobal. They keep the IEntity& sender of
    // the general event, so a handler that needs an IBuilding has to convert it.
    Event<IEntity&, const EntitySelectionEventArgs&> BuildingSelectedGlobal;
    Event<IEntity&, const EntitySelectionEventArgs&> ResourceSelectedGlobal;
    Event<IEntity&, const EntitySelectionEventArgs&> UnitSelectedGlobal;
    Event<IEntity&> UnitDeselectedGlobal;
    Event<IEntity&> BuildingDeselectedGlobal;
    Event<IEntity&> ResourceDeselectedGlobal;
    Event<IEntity&, const VisibilityEventArgs&> EntityVisibilityUpdateGlobal;
    Event<IUnitSquad&> UnitSquadSelectedGlobal;
    Event<IUnitSquad&> UnitSquadDeselectedGlobal;

    void RaiseEntityMouseEnterGlobal(IEntity& sender) { EntityMouseEnterGlobal.Raise(sender); }
    void RaiseEntityMouseExitGlobal(IEntity& sender) { EntityMouseExitGlobal.Raise(sender); }
    /// Raises the event of the entity's kind after the general one.
    virtual void RaiseEntitySelectedGlobal(IEntity& sender, const EntitySelectionEventArgs& args) = 0;
    // The caller gives no kind, so the implementation has to find it from the sender to choose
    // among the unit, building and resource events.
    virtual void RaiseEntityDeselectedGlobal(IEntity& sender) = 0;
    void RaiseEntityVisibilityUpdateGlobal(IEntity& sender, const VisibilityEventArgs& args) {
        EntityVisibilityUpdateGlobal.Raise(sender, args);
    }
    // Fires the squad event alone. Listeners of EntitySelectedGlobal hear nothing from this call,
    // so selected members have to be announced through their own raise.
    void RaiseUnitSquadSelectedGlobal(IUnitSquad& sender) { UnitSquadSelectedGlobal.Raise(sender); }
    void RaiseUnitSquadDeselectedGlobal(IUnitSquad& sender) { UnitSquadDeselectedGlobal.Raise(sender); }

    // --- Messages to the player

    Event<Engine::Tracked&> HideTooltipGlobal;
    // The sender is typed as Engine::Tracked, which factions' slots and managers also derive from,
    // so a message need not come from an entity.
    Event<Engine::Tracked&, const MessageEventArgs&> ShowPlayerMessageGlobal;
    Event<Engine::Tracked&, const MessageEventArgs&> ShowTooltipGlobal;

    // Hiding passes no message. If A shows a tooltip, B shows another and A then hides, a listener
    // can spare B's tooltip only by comparing the sender with the one that showed it.
    void RaiseHideTooltipGlobal(Engine::Tracked& sender) { HideTooltipGlobal.Raise(sender); }
    void RaiseShowPlayerMessageGlobal(Engine::Tracked& sender, const MessageEventArgs& args) {
        ShowPlayerMessageGlobal.Raise(sender, args);
    }
    void RaiseShowTooltipGlobal(Engine::Tracked& sender, const MessageEventArgs& args) {
        ShowTooltipGlobal.Raise(sender, args);
    }
};

} // namespace Warloom
