/*
 * Tests two kinds of queue: the orders that a unit carries out one after another, and the timed
 * tasks that a building works through. Order tests hold the queue key while they send orders, so
 * that these are chained instead of replacing the current one. Task tests use a Workshop component
 * whose four TimedTask entries go into the building's pending queue, which calls back on
 * completion or cancellation. The Workshop logs the IDs from those callbacks, and the tests
 * compare the logs with the expected order.
 */
#include "warloom/entities/CombatTest.h"
#include "warloom/entities/contracts/EntityComponentAwaitingTask.h"
#include "warloom/entities/contracts/IEntityComponentTaskInput.h"
#include "warloom/entities/contracts/IEntityTasksQueueHandler.h"
#include "warloom/entities/contracts/IPendingTaskEntityComponent.h"
#include "warloom/entities/contracts/IPendingTasksHandler.h"
#include "warloom/entities/contracts/ITaskManager.h"
#include "warloom/selection/contracts/EntityComponentPendingTaskUIAttributes.h"

namespace Testing {
namespace {

class OrderQueueTest : public CombatTest {
protected:
    void HoldQueueKey(bool held) {
        Match();
        SetKey(Engine::KeyCode::LeftShift, held);
    }
    // Sends the order as a player's command with movement included. The target may be an entity or
    // a bare position, since TargetData is built from either, and whether the order chains depends
    // on the queue key at the time of the call.
    static void Order(IEntity* entity, const TargetData<IEntity>& target) {
        entity->SetTargetFirst({.target = target, .playerCommand = true, .includeMovement = true});
    }
    // Little health keeps the fights short, as the whole chain has to finish within the limit of
    // 15 given to StepUntil.
    Ref<Unit> Weakling(Vector3 position) {
        return SpawnUnit("Dummy", Free, position, "UnitHealth: {initialHealth: 20}");
    }
};

TEST_F(OrderQueueTest, ChainedOrdersRunInTurnAndSkipWhatHasDied) {
    const auto soldier = SpawnUnit("Soldier", Player, {}, Ordered());
    // The first victim is the farthest, at 9 against about 3.6 for the others, so a soldier that
    // chose by distance would kill them in another order.
    const std::vector<Ref<IUnit>> victims{Weakling({0, 0, 9}), Weakling({-3, 0, 2}), Weakling({3, 0, 2})};
    const Vector3 home{0, 0, -5};
    HoldQueueKey(true);
    for (IUnit* victim : victims) {
        Order(soldier, victim);
    }
    Order(soldier, home);
    soldier->TasksQueue()->Add({.componentCode = "unknown", .playerCommand = true});
    HoldQueueKey(false);
    // Five orders went in, counting the one for the component code "unknown", and the queue must
    // hold 4.
    EXPECT_EQ(soldier->TasksQueue()->QueueCount(), 4);
    victims[1]->Health()->Destroy(false, nullptr);

    ASSERT_TRUE(StepUntil([&] { return soldier->IsIdle(); }, 15));
    // The middle victim leads the list because the test killed it before its turn. The soldier
    // then takes the first and the third, in the order in which they were queued.
    EXPECT_EQ(Host().deadUnits, (std::vector{victims[1], victims[0], victims[2]}));
    EXPECT_LT(Engine::Distance(soldier->Object().Position(), home), 0.2);
    EXPECT_FALSE(soldier->TasksQueue()->IsRunningQueueTask());
}

TEST_F(OrderQueueTest, TheFirstChainedOrderMayWaitForTheWorkInHandAndADirectOneEndsTheChain) {
    const auto walker = SpawnUnit("Dummy", Player, {}, "EntityTasksQueueHandler: {keepActiveTask: true}");
    Order(walker, Vector3(0, 0, 5));
    HoldQueueKey(true);
    Order(walker, Vector3(10, 0, 5));
    Order(walker, Vector3(10, 0, 20));
    HoldQueueKey(false);
    // With keepActiveTask the first chained order does not interrupt the walk to x = 0, so the
    // destination must not have moved to 10 yet.
    EXPECT_NEAR(walker->MovementComponent()->Destination().x, 0, 0.1);
    Wait(1.5);
    // Both chained orders have x = 10, so this shows that the chain has begun but not which of the
    // two is running.
    EXPECT_NEAR(walker->MovementComponent()->Destination().x, 10, 0.1);

    // The key is up, so this order replaces the rest of the chain. Had the chain survived, the
    // walker would end near (10, 0, 20) and not at the origin.
    Order(walker, Vector3(0, 0, 0));
    Wait(4);
    EXPECT_LT(Engine::Length(walker->Object().Position()), 0.2);
}

TEST_F(OrderQueueTest, AnAttackMoveButtonWaitsForItsPlace) {
    Write("data/March.yaml", "{class: EntityComponentTaskUIAsset, data: {code: march}}");
    const auto soldier = SpawnUnit("Soldier", Player, {}, "UnitAttack: {attackMoveTaskUI: March}");
    std::span<const EntityComponentTaskUIAttributes> buttons;
    std::span<const std::string> hidden;
    ASSERT_TRUE(AttackOf(soldier).OnTaskUIRequest(buttons, hidden));
    ASSERT_EQ(buttons.size(), 1U);

    // The click only puts the task in waiting. The attack-move starts once a position is handed
    // over, which the test does by calling the handler directly.
    AttackOf(soldier).OnTaskUIClick(buttons.front());
    const auto& awaiting = Service<ITaskManager>().AwaitingTask();
    ASSERT_TRUE(awaiting.IsEnabled());
    AttackOf(soldier).OnAwaitingTaskTargetSet(awaiting.Current(), Vector3(0, 0, 9));
    EXPECT_TRUE(AttackOf(soldier).IsAttackMoveActive());
}

/// A task that takes as many seconds as its ID.
class TimedTask final : public virtual IEntityComponentTaskInput {
public:
    void Init(IEntityComponent& component, int taskID, IGameManager& gameMgr) override {
        source = &component;
        // The ID is kept only as the reload time and ID() casts it back, so a change to reloadTime
        // also changes the task's identity.
        data.reloadTime = static_cast<float>(taskID);
        // Raised last, so that listeners receive a task whose source and data are already set.
        gameMgr.GetService<IGlobalEventPublisher>()->RaiseEntityComponentTaskInputInitializedGlobal(*this);
    }
    void Disable() override {}
    bool IsInitialized() const override { return source; }
    bool IsEnabled() const override { return true; }
    IEntity* GetEntity() const override { return source->GetEntity(); }
    IEntityComponent* SourceComponent() const override { return source; }
    int ID() const override { return static_cast<int>(data.reloadTime); }
    SceneObject* Object() const override { return nullptr; }
    std::string Title() const override { return {}; }
    const EntityComponentTaskUIData& Data() const override { return data; }
    const EntityComponentLockedTaskUIData& MissingRequirementData() const override { return lockedData; }
    const std::vector<ResourceInput>& RequiredResources() const override { return costs; }
    const std::vector<FactionEntityRequirement>& FactionEntityRequirements() const override {
        return requirements;
    }
    bool IsFactionTypeAllowed(const FactionTypeInfo*) const override { return true; }
    int LaunchTimes() const override { return launchTimes; }
    int PendingAmount() const override { return pendingAmount; }
    ErrorMessage CanStart() override { return ErrorMessage::none; }
    // A start raises both counters and a cancel takes both back, while completion lowers only the
    // pending one. After two starts, one completion and one cancel, launchTimes is 1 and
    // pendingAmount is 0.
    void OnStart() override { ++launchTimes, ++pendingAmount; }
    void OnCancel() override { --launchTimes, --pendingAmount; }
    ErrorMessage CanComplete() override { return refusal; }
    void OnComplete() override { --pendingAmount; }

    // What CanComplete answers. A test sets it to hold a finished task back and resets it to let
    // the task through.
    ErrorMessage refusal = ErrorMessage::none;

private:
    Ref<IEntityComponent> source;
    EntityComponentTaskUIData data;
    EntityComponentLockedTaskUIData lockedData;
    std::vector<ResourceInput> costs;
    std::vector<FactionEntityRequirement> requirements;
    int launchTimes = 0;
    int pendingAmount = 0;
};

// Offers four tasks whose ID, index in the list and duration in seconds are the same number, from
// 0 to 3. A launch only puts the task in the entity's pending queue, and the queue reports the
// outcome through the callbacks.
class Workshop final : public EntityComponentBase, public virtual IPendingTaskEntityComponent {
public:
    const std::vector<Ref<IEntityComponentTaskInput>>& Tasks() const override { return tasks; }
    ErrorMessage LaunchTaskAction(int taskID, bool playerCommand) override {
        // An ID outside 0 to 3 makes at() throw, whereas a queue that does not accept the task
        // gives ErrorMessage::failed.
        return GetEntity()->GetPendingTasksHandler()->Add({this, playerCommand, tasks.at(taskID)})
                   ? ErrorMessage::none
                   : ErrorMessage::failed;
    }
    void OnPendingTaskPreComplete(PendingTask) override {}
    void OnPendingTaskCompleted(PendingTask task) override {
        completed.push_back(task.sourceTaskInput->ID());
    }
    void OnPendingTaskCancelled(PendingTask task) override {
        cancelled.push_back(task.sourceTaskInput->ID());
    }

    // The task list points into this array, so the entries have to stay where they are for as long
    // as the component is in use.
    std::array<TimedTask, 4> entries;
    std::vector<int> completed;
    std::vector<int> cancelled;

private:
    void OnInit() override {
        for (TimedTask& entry : entries) {
            // The size is read before the entry is appended, which makes the ID equal to the index
            // that the entry is about to get.
            entry.Init(*this, static_cast<int>(tasks.size()), *gameMgr);
            tasks.emplace_back(&entry);
        }
    }

    std::vector<Ref<IEntityComponentTaskInput>> tasks;
};

class PendingTaskTest : public MatchTest {
protected:
    // Workshop exists only in these tests, so its class has to be registered before a template can
    // name it.
    void Register(Engine::ClassRegistry& classes) override {
        MatchTest::Register(classes);
        classes.Add<Workshop>();
    }
    void SetUp() override {
        building = SpawnBuilding("Building", Player, {}, "Workshop: {code: shop}, PendingTasksHandler: {}");
        shop = &Part<Workshop>(*building);
        queue = building->GetPendingTasksHandler();
    }
    void Launch(std::initializer_list<int> taskIDs) {
        for (const int taskID : taskIDs) {
            EXPECT_EQ(shop->LaunchTaskAction(taskID, true), ErrorMessage::none);
        }
    }

    Ref<Building> building;
    Ref<Workshop> shop;
    Ref<IPendingTasksHandler> queue;
};

TEST_F(PendingTaskTest, TasksCompleteInTurnEachAfterItsOwnTime) {
    Launch({2, 3, 1, 0});
    // Four tasks are already queued, so the fifth is turned away.
    EXPECT_EQ(shop->LaunchTaskAction(1, true), ErrorMessage::failed);
    Wait(1);
    // Task 3 is still waiting behind task 2. Without it the rest should end at 2 + 1 + 0 = 3
    // seconds, so nothing is done at 1.9, task 2 is done at 2.1, and all are done at 3.2.
    queue->CancelBySourceID(*shop, 3);
    Wait(0.9);
    EXPECT_TRUE(shop->completed.empty());
    Wait(0.2);
    EXPECT_EQ(shop->completed, std::vector{2});
    Wait(1.1);
    EXPECT_EQ(shop->completed, (std::vector{2, 1, 0}));
    EXPECT_EQ(shop->cancelled, std::vector{3});

    auto& tasks = Service<ITaskManager>();
    // Feeds the tracker's own output back in as initial data, to check that a finished task keeps
    // its launch count of 1 on the way.
    tasks.ResetEntityComponentTaskInputInitialData(tasks.EntityComponentTaskInputTrackerToData());
    EntityComponentTaskInputData data;
    EXPECT_TRUE(tasks.TryGetEntityComponentTaskInputInitialData(*shop, 2, data));
    EXPECT_EQ(data.launchTimes, 1);
}

TEST_F(PendingTaskTest, ARefusedTaskHoldsTheQueueAndThePlayerIsToldOnce) {
    int messages = 0;
    Bus().ShowPlayerMessageGlobal.Subscribe(&listener, [&] { ++messages; });
    shop->entries[1].refusal = ErrorMessage::taskMissingResourceRequirements;
    Launch({1, 0});
    // Task 1 is due after one second, so its refusal stands for about two more, yet the player
    // gets a single message.
    Wait(3);
    std::span<const EntityComponentPendingTaskUIAttributes> slots;
    ASSERT_TRUE(queue->OnPendingTaskUIRequest(slots));
    ASSERT_EQ(slots.size(), 2U);
    EXPECT_TRUE(slots[0].locked);
    EXPECT_EQ(messages, 1);

    shop->entries[1].refusal = ErrorMessage::none;
    // Task 1 has served its time and task 0 needs none, so two steps are enough for both.
    Step(2);
    EXPECT_EQ(shop->completed, (std::vector{1, 0}));
}

TEST_F(PendingTaskTest, DeathCancelsEveryTaskFromTheFirst) {
    Launch({3, 1, 2});
    building->Health()->Destroy(false, nullptr);
    // The first entry was already running and the others were waiting, and they are cancelled in
    // queue order.
    EXPECT_EQ(shop->cancelled, (std::vector{3, 1, 2}));
    EXPECT_TRUE(Service<ITaskManager>().EntityComponentTaskInputTrackerToData().empty());
}

TEST_F(PendingTaskTest, EachTaskEndsOnceWhateverItsHandlersDo) {
    using State = PendingTaskState;
    for (const State moment :
         {State::added, State::started, State::preCompleted, State::cancelled, State::completed}) {
        for (const bool completes : {false, true}) {
            SCOPED_TRACE(Format("{0}, completes: {1}", moment, completes));
            shop->completed.clear();
            shop->cancelled.clear();
            // The handler calls back into the queue while the queue is still announcing a change.
            // Ten rounds cover the five states, each with completing the current task and with
            // cancelling everything.
            queue->PendingTaskStateUpdated.Subscribe(
                &listener, [&](IPendingTasksHandler&, const PendingTaskEventArgs& args) {
                    if (args.state == moment) {
                        completes ? queue->CompleteCurrent() : queue->CancelAll();
                    }
                });
            Launch({1, 1, 1});
            // The handler may have emptied the queue by now, so this call has to cope with finding
            // no task.
            queue->CancelByQueueID(0);
            Wait(2.5);
            // Every launched task must end exactly once, either way. A total above 3 means that
            // one was reported twice, and one below 3 that a task was lost or is still pending.
            EXPECT_EQ(shop->completed.size() + shop->cancelled.size(), 3U);
            EXPECT_EQ(shop->entries[1].PendingAmount(), 0);
            // The lambda refers to this round's variables, so it must be gone before they are, and
            // before the next round adds its own.
            queue->PendingTaskStateUpdated.UnsubscribeAll(&listener);
        }
    }
}

} // namespace
} // namespace Testing
