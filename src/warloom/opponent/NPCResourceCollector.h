#pragma once

#include "warloom/match/time/TimeModifiedTimer.h"
#include "warloom/opponent/NPCActiveRegulatorMonitor.h"
#include "warloom/opponent/NPCComponentBase.h"
#include "warloom/opponent/contracts/INPCResourceCollector.h"

namespace Warloom {

class INPCUnitCreator;
template <class T> struct EntityEventArgs;

/// How the opponent staffs one resource type.
struct NPCResourceTypeCollectionData {
    static void Describe(Engine::Class<NPCResourceTypeCollectionData>& type);

    Ref<ResourceTypeInfo> type;
    FloatRange instanceCollectorsRatio{0.5F, 0.75F}; ///< Share of one resource's worker slots to fill.
    /// The type's collectors may grow while fewer than this share of the collector units work on it.
    FloatRange maxCollectorsRatioRange{0.4F, 0.6F};
    int minCollectorsAmount = 1;
};

/// The resources of one type that the opponent gathers, and how many of its units work on them.
class NPCResourceTypeCollectionTracker final : public Engine::Tracked {
public:
    NPCResourceTypeCollectionTracker(const NPCResourceTypeCollectionData& data, IGameManager& gameMgr,
                                     INPCManager& npcMgr);

    [[nodiscard]] const NPCResourceTypeCollectionData& CollectionData() const { return collectionData; }
    [[nodiscard]] int CollectorsAmount() const { return collectorsAmount; }
    [[nodiscard]] const std::vector<Ref<IResource>>& ResourceInstances() const { return resourceInstances; }
    [[nodiscard]] NPCActiveRegulatorMonitor& CollectorMonitor() { return collectorMonitor; }

    /// The faction's units already on it count at once.
    bool AddResource(IResource* resource);
    /// The faction's units still on it stop counting, and their slots are freed.
    bool RemoveResource(IResource* resource);
    /// Drops the resources that are destroyed, as RemoveResource would.
    void RemoveDestroyed();
    [[nodiscard]] bool CanAddCollector(int availableCollectorsAmount) const;
    [[nodiscard]] int GetTargetCollectorsAmount(const IResource& resource) const;
    [[nodiscard]] bool IsMinAmountReached() const {
        return collectorsAmount >= collectionData.minCollectorsAmount;
    }
    /// Ends every subscription.
    void Disable();

    Event<NPCResourceTypeCollectionTracker&> CollectorSlotFreed;

private:
    [[nodiscard]] int FactionWorkersOn(const IResource& resource) const;
    void Unsubscribe(IResource& resource);
    void SubtractCollectors(int amount);
    void HandleWorkerAdded(IEntity& resource, const EntityEventArgs<IUnit>& args);
    void HandleWorkerRemoved(IEntity& resource, const EntityEventArgs<IUnit>& args);

    NPCResourceTypeCollectionData collectionData;
    int collectorsAmount = 0;
    std::vector<Ref<IResource>> resourceInstances;
    NPCActiveRegulatorMonitor collectorMonitor;
    int factionID;
};

/// Keeps the opponent's collectors busy: on every period, it sends collector units, idle ones first, to each
/// resource that has fewer workers than it wants, while the type may take more of them.
class NPCResourceCollector final : public NPCComponentBase, public virtual INPCResourceCollector {
public:
    static void Describe(Engine::Class<NPCResourceCollector>& type);

    const std::type_info& ComponentKey() const override { return typeid(INPCResourceCollector); }
    void AddResourceToCollect(IResource* resource) override;
    void RemoveResourceToCollect(IResource* resource) override;
    void OnResourceCollectionRequest(IResource* resource, int targetCollectorsAmount, int& assignedCollectors,
                                     bool force) override;

    /// Null for a type that it does not gather.
    [[nodiscard]] NPCResourceTypeCollectionTracker* FindTracker(const ResourceTypeInfo* type) const;

private:
    void OnPreInit() override;
    void OnPostInit() override;
    void OnDestroyed() override;
    void OnActiveUpdate() override;
    void UpdateActiveLogs() override;

    void ActivateCollectorRegulator(const ResourceTypeInfo& type, NPCActiveRegulatorMonitor& monitor);
    [[nodiscard]] int AvailableCollectors(NPCResourceTypeCollectionTracker& tracker) const;
    void OnResourceCollectionRequestInternal(IResource* resource, int targetCollectorsAmount,
                                             int& assignedCollectors, bool force);
    [[nodiscard]] bool CanPullAway(const IUnit& unit) const;
    void HandleCollectorSlotFreed();
    void HandleUnitInitiated(IUnit& unit);
    void HandleResourceDead(IResource& resource);

    std::vector<Ref<SceneObject>> collectors;
    std::vector<NPCResourceTypeCollectionData> collectionData;
    std::vector<std::unique_ptr<NPCResourceTypeCollectionTracker>> collectionTrackers; ///< In data order.
    FloatRange collectionTimerRange{3, 5};
    TimeModifiedTimer collectionTimer;
    int enforceMinCollectorsTimerTicks = 5;
    int collectionTimerTicks = 0;
    bool collectOnDemand = true;
    Ref<INPCUnitCreator> npcUnitCreator;
};

} // namespace Warloom
