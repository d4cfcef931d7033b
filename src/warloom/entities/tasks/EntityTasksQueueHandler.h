#pragma once

#include "warloom/entities/components/EntityComponentBase.h"
#include "warloom/entities/contracts/IEntityTasksQueueHandler.h"

namespace Warloom {

/// Keeps the orders that the player gives an entity while holding the queue key, and runs them in turn.
class EntityTasksQueueHandler final : public EntityComponentBase, public virtual IEntityTasksQueueHandler {
public:
    static void Describe(Engine::Class<EntityTasksQueueHandler>& type);

    const std::vector<SetTargetInputData>& Queue() const override { return queue; }
    bool IsRunningQueueTask() const override { return isRunningQueueTask; }
    const std::string& RunningQueueTaskCompCode() const override { return runningQueueTaskCompCode; }

    bool CanAdd(const SetTargetInputData& input) override;
    ErrorMessage Add(SetTargetInputData input) override;
    void Clear() override;
    ErrorMessage LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) override;

private:
    void OnInit() override;
    void OnActiveStatusUpdated() override;
    void OnFactionUpdateStart() override { ClearLocal(); }
    void OnFactionUpdateComplete() override { ClearLocal(); }

    void AddLocal(SetTargetInputData input, bool launchOnEmpty);
    void ClearLocal();
    /// False when the request had to be dropped. `direct` is for one that the player has just given.
    bool LaunchNext(bool direct);
    /// Makes the queue wait for that component to stop.
    ErrorMessage SetRunningComponent(const std::string& componentCode, bool force);
    void WaitFor(IEntityTargetComponent* component);
    void HandleTargetStop();
    void HandleComponentUpgraded(IEntity& entity, const EntityComponentUpgradeEventArgs& args);

    [[nodiscard]] IEntityTargetComponent* FindComponent(const std::string& componentCode) const;
    [[nodiscard]] IEntityTargetComponent* BusyComponent() const;
    [[nodiscard]] bool IsOnlyCollecting() const;

    bool keepActiveTask = false; ///< The first queued order waits for the present work instead of ending it.
    bool excludeResourceCollectionInKeepActiveTask = true; ///< Collecting never ends by itself.

    std::vector<SetTargetInputData> queue;
    bool isRunningQueueTask = false;
    std::string runningQueueTaskCompCode;
    Ref<IEntityTargetComponent> awaitedComponent;
    ITaskManager* taskMgr = nullptr;
};

} // namespace Warloom
