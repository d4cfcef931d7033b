/*
 * Declares a component with two sides: as an IDropOffSource it is filled and emptied by others,
 * and as a target component it chooses and checks where to unload. Both sides share the load, the
 * last collected type and the state. The state changes through SetState, which tells the
 * listeners, and the per-type amounts must always change together with their sum.
 */
#pragma once

#include "warloom/construction/contracts/CollectableResourceData.h"
#include "warloom/construction/contracts/IDropOffSource.h"
#include "warloom/entities/components/FactionEntityTargetComponent.h"
#include "warloom/entities/contracts/EntityTargetPicker.h"

namespace Warloom {

class IFactionManager;
class IResourceCollector;
struct TargetDataEventArgs;
template <class T> struct EntityEventArgs;

/// Carries what its unit's collector gathers to the nearest drop-off target of its faction, unloads it into
/// the faction's stock, and sends the unit back to its resource. Its target is the entity it unloads at.
class DropOffSource final : public FactionEntityTargetComponent<IFactionEntity>,
                            public virtual IDropOffSource {
public:
    enum class ActionType : std::uint8_t { startDropoff };

    static void Describe(Engine::Class<DropOffSource>& type);

    [[nodiscard]] IUnit* GetUnit() const override { return unit; }
    [[nodiscard]] DropOffState State() const override { return state; }
    [[nodiscard]] const OrderedMap<Ref<ResourceTypeInfo>, int>& CollectedResources() const override {
        return collectedResources;
    }
    [[nodiscard]] int CollectedResourcesSum() const override { return collectedResourcesSum; }
    [[nodiscard]] int GetMaxCapacity(const ResourceTypeInfo* type) const override;
    [[nodiscard]] bool HasReachedMaxCapacity(const ResourceTypeInfo* type) const override;
    // Null until the collector has targeted a resource whose type is listed in dropOffResources.
    [[nodiscard]] ResourceTypeInfo* LastCollectedResourceType() const { return lastCollectedResourceType; }

    void UpdateCollectedResources(ResourceTypeInfo* type, int value) override;
    // True means that the unit was told to leave, not that it found a target. It is false for an
    // empty load, for one that is not full unless forced, and for a type at the faction's limit.
    bool AttemptStartDropOff(bool force, ResourceTypeInfo* type) override;
    void Unload() override;
    void Cancel() override;

    bool RequireIdleEntity() const override { return false; }
    /// It never keeps its unit busy.
    bool IsIdle() const override { return true; }
    using IEntityTargetComponent::IsTargetValid;
    ErrorMessage IsTargetValid(const SetTargetInputData& testInput) override;
    bool IsTargetInRange(Vector3 sourcePosition, const TargetData<IEntity>& testTarget) override;
    ErrorMessage LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) override;

private:
    void OnTargetInit() override;
    void OnTargetDisabled() override;
    void OnComponentUpgraded(TargetComponentBase& source) override;
    bool CanStopOnNoTarget() const override { return false; }
    void OnTargetPostLocked(const SetTargetInputData& input, bool sameTarget) override;
    void OnFactionUpdateStart() override;
    void OnFactionUpdateComplete() override;

    [[nodiscard]] const CollectableResourceData* DataOf(const ResourceTypeInfo* type) const;
    /// The same, to play its sounds.
    [[nodiscard]] CollectableResourceData* DataOf(const ResourceTypeInfo* type) {
        // std::as_const selects the const overload; without it this function would call itself
        // forever. The cast only removes the const added here, as this object is not const.
        return const_cast<CollectableResourceData*>(std::as_const(*this).DataOf(type));
    }
    void SetState(DropOffState newState);
    void ResetCollectedResources();
    void HideCarryObject();
    /// Chooses the nearest drop-off target that will take the load.
    void UpdateTarget();
    ErrorMessage SendToTarget(bool playerCommand);
    ErrorMessage StartDropOffLocal(bool playerCommand);
    void ReportLimitReached(const ResourceTypeInfo& type, int amount) const;

    void SubscribeToFaction();
    void UnsubscribeFromFaction();
    void HandleFactionEntityChanged(IFactionManager& factionMgr, const EntityEventArgs<IFactionEntity>& args);
    void HandleCollectorTargetUpdated(IEntityTargetComponent& collector, const TargetDataEventArgs& args);

    FactionEntityTargetPicker targetPicker;
    // While this is off, a drop-off target at any distance is accepted.
    bool maxDropOffDistanceEnabled = false;
    float maxDropOffDistance = 10; ///< From the resource that is collected.
    std::vector<CollectableResourceData> dropOffResources;
    // Counts all types together, whereas the amount in dropOffResources limits one type.
    int totalMaxCapacity = 10;
    // Lets an idle unit leave with a full load as soon as a target is set, and return to its last
    // resource after unloading if its collector has no target.
    bool dropOffOnTargetAvailable = true;

    bool isReady = false; ///< Initialisation went through; without it, it does nothing at all.
    Ref<IUnit> unit;
    Ref<IResourceCollector> collector;
    // ResetCollectedResources sets the keys; afterwards only the amounts change.
    OrderedMap<Ref<ResourceTypeInfo>, int> collectedResources;
    int collectedResourcesSum = 0;
    // Kept when the collector loses its resource, so that the load can still be matched to a
    // drop-off target. Without it StartDropOffLocal refuses to start.
    Ref<ResourceTypeInfo> lastCollectedResourceType;
    Ref<SceneObject> carryObject;
    DropOffState state = DropOffState::inactive;
    // The manager whose events are subscribed to, null if there is none.
    Ref<IFactionManager> subscribedFactionMgr;
};

} // namespace Warloom
