#pragma once

#include "warloom/construction/contracts/IBuildingPlacementHandler.h"

namespace Warloom {

/// The queue, its reservations and its events. What happens to the current placement from frame to frame is
/// left to the subclass.
class BuildingPlacementHandlerBase : public IBuildingPlacementHandler {
public:
    static void Describe(Engine::Class<BuildingPlacementHandlerBase>& type);

    void Init(IGameManager& manager, IFactionSlot& slot) final;

    bool IsActive() const final { return !queue.empty() && queue.front().IsActive(); }
    int Count() const final { return static_cast<int>(queue.size()); }
    IFactionSlot* GetFactionSlot() const final { return factionSlot; }
    bool CanRotateCurrent() const final { return !queue.empty() && !queue.front().options.disableRotation; }
    IBuilding* CurrentInstance() const final {
        return queue.empty() ? nullptr : queue.front().instance.Get();
    }

    ErrorMessage CanAdd(IBuildingPlacementTask& task, const BuildingPlacementOptions& options) override;
    ErrorMessage Add(IBuildingPlacementTask& task, const BuildingPlacementOptions& options) final;
    ErrorMessage CanPlace(IBuildingPlacer& /*buildingPlacer*/) override { return ErrorMessage::none; }
    [[nodiscard]] ErrorMessage CanComplete();
    bool Complete() final;
    void OnUpdate() final;

    bool Stop() final { return Stop(0); }
    /// Refuses while the current placement has lost its instance.
    virtual bool Stop(int queueIndex);
    bool StopAll();
    void StopOnCondition(const std::function<bool(const PendingPlacementData&)>& condition);

protected:
    /// What is in the queue. Any call that adds or stops a placement changes it.
    struct Queued : PendingPlacementData {
        std::vector<ResourceInput> reservation; ///< A copy, since the task's owner may die meanwhile.
    };

    [[nodiscard]] const std::vector<Queued>& Queue() const { return queue; }
    /// A copy; empty when the queue is.
    [[nodiscard]] PendingPlacementData Current() const { return queue.empty() ? Queued() : queue.front(); }

    virtual void OnInit() {}
    virtual void OnActiveUpdate() {}
    virtual void OnInactiveUpdate() {}
    /// `placementInstance` is null after a refusal.
    virtual void OnAdded(ErrorMessage /*errorMsg*/, IBuilding* /*placementInstance*/,
                         IBuildingPlacementTask& /*task*/, const BuildingPlacementOptions& /*options*/) {}
    /// A placement has become the current one.
    virtual void OnStart() {}
    virtual void OnStop() {}
    virtual void OnComplete(ErrorMessage /*errorMsg*/, const CompletedPlacementData& /*completedPlacement*/) {
    }

    /// Clears the spot, and answers whether the building is to be ordered as a player's command.
    virtual bool PrepareCompletion(IBuildingPlacer& placer);

    IGameManager* gameMgr = nullptr;
    IPlayerMessageHandler* playerMsgHandler = nullptr;

private:
    ErrorMessage Enqueue(IBuildingPlacementTask& task, const BuildingPlacementOptions& options);
    void Remove(int queueIndex, bool isCancelled);
    void ResetProperties();

    bool reservePlacementResources = true;

    std::vector<Queued> queue;
    IFactionSlot* factionSlot = nullptr;
    IResourceManager* resourceMgr = nullptr;
    IBuildingManager* buildingMgr = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
    ISelector* selector = nullptr;
};

/// The base of a handler that is a component under the match root, where it replaces the built-in handler of
/// the local player. It leaves units that stand on the spot where they are.
class BuildingPlacementHandlerComponentBase : public virtual Engine::Component,
                                              public BuildingPlacementHandlerBase {
public:
    using BuildingPlacementHandlerBase::Describe;

protected:
    bool PrepareCompletion(IBuildingPlacer& placer) override;
};

} // namespace Warloom
