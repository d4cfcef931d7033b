#pragma once

#include "warloom/entities/contracts/IEntityInitializable.h"
#include "warloom/entities/contracts/IPendingTasksHandler.h"
#include "warloom/match/time/TimeModifiedTimer.h"
#include "warloom/selection/contracts/EntityComponentPendingTaskUIAttributes.h"

namespace Warloom {

/// An entity's production queue. Whoever it calls may add, cancel or complete tasks from inside that call.
class PendingTasksHandler final : public virtual IPendingTasksHandler,
                                  public virtual IEntityPreInitializable {
public:
    static void Describe(Engine::Class<PendingTasksHandler>& type);

    void OnEntityPreInit(IGameManager& gameMgr, IEntity& owner) override;
    void Disable() override { CancelAll(); }

    IEntity* GetEntity() const override { return entity; }
    const std::vector<PendingTask>& Queue() const override { return queue; }
    float QueueTimerValue() const override { return queueTimer.CurrValue(); }

    bool Add(PendingTask task, bool useCustomQueueTime = false, float customQueueTime = 0) override;
    void CompleteCurrent() override;
    void CancelByQueueID(int index) override;
    void CancelBySourceID(IPendingTaskEntityComponent& sourceComponent, int taskID) override;
    void CancelBySourceComponent(IPendingTaskEntityComponent& sourceComponent) override;
    void CancelAll() override;

    bool OnPendingTaskUIRequest(std::span<const EntityComponentPendingTaskUIAttributes>& attributes) override;

private:
    /// Tells a task from its equals while the queue shifts under a call.
    using Ticket = std::uint64_t;

    void OnFrame() override;
    /// Starts the timer of the first task, unless it is running.
    void StartNext(std::optional<float> customSeconds = std::nullopt);
    void TryCompleteCurrent();
    void HoldCurrent(ErrorMessage reason);
    void Cancel(Ticket ticket);
    void CancelFrom(const IPendingTaskEntityComponent& sourceComponent, std::optional<int> taskID);
    void Remove(Ticket ticket);
    void RequestPanelReload();

    /// -1 for a task that has left.
    [[nodiscard]] int IndexOf(Ticket ticket) const;
    [[nodiscard]] bool IsBeingCancelled(Ticket ticket) const {
        return std::ranges::count(cancelling, ticket) > 0;
    }

    int maxCount = 4;

    Ref<IEntity> entity;
    std::vector<PendingTask> queue;
    std::vector<Ticket> tickets; ///< One for each task of the queue.
    std::vector<Ticket> cancelling;
    Ticket lastTicket = 0;
    Ticket startedTicket = 0;
    TimeModifiedTimer queueTimer;
    bool isLocked = false; ///< The first task cannot complete, and the player has been told.
    std::vector<EntityComponentPendingTaskUIAttributes> taskUIAttributesCache;
    IGlobalEventPublisher* globalEvent = nullptr;
    IPlayerMessageHandler* playerMsgHandler = nullptr;
};

} // namespace Warloom
