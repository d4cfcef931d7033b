/*
 * Tests a pool that hands out scene components, takes them back and reuses them. SetUp writes two
 * templates with the same component class but different codes, and the pool keeps its instances
 * apart by that code. Tests take instances through Spawn, return them with Despawn, and then
 * compare addresses to see which one came back. ActiveDic lists those in use, and SparkCount shows
 * whether new ones were created.
 */
#include "warloom/match/pooling/ObjectPool.h"
#include "support/Near.h"
#include "warloom/match/BareMatchTest.h"
#include "warloom/match/contracts/WarloomOptimizations.h"
#include "warloom/match/pooling/PoolableObject.h"

namespace Warloom {
namespace {

class Spark final : public PoolableObject {};
class SparkPool final : public ObjectPool<Spark>, public virtual IPreRunGameService {};

class ObjectPoolTest : public Testing::BareMatchTest {
protected:
    void Register(Engine::ClassRegistry& classes) override {
        BareMatchTest::Register(classes);
        classes.Add<Spark, SparkPool>();
    }
    void SetUp() override {
        Write("templates/Spark.yaml", "components: {Spark: {code: spark}}");
        Write("templates/Ember.yaml", "components: {Spark: {code: ember}}");
        // The first entry has no template and adds nothing despite its amount of 3. The second
        // makes two sparks in advance, which is the starting count in the tests. No ember is made
        // beforehand.
        StartMatch(
            OneLocalSlot,
            "Pool: {components: {SparkPool: {preSpawnData: [{amount: 3}, {template: Spark, amount: 2}]}}}");
        pool = &Service<SparkPool>();
    }

    // Looks up the template by name and passes its component to the pool; that component serves as
    // the pattern and its code selects the group.
    Spark& Spawn(const char* name = "Spark") {
        return *pool->Spawn(Engine::Content::Current().Template(name).GetComponent<Spark>());
    }
    static std::size_t SparkCount() { return Engine::Scene::Current().FindComponents<Spark>().size(); }

    SparkPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, ReusesTheInstanceThatHasWaitedLongest) {
    EXPECT_EQ(SparkCount(), 2);
    Spark& first = Spawn();
    Spark& second = Spawn();
    // Still two: both requests were met from the instances made beforehand.
    EXPECT_EQ(SparkCount(), 2);
    EXPECT_EQ(first.Object().Position(), Vector3());

    // A foreign parent is set to show that Despawn detaches the object, besides disabling it and
    // moving it to the inactive place.
    second.Object().SetParent(&Match().Object());
    pool->Despawn(second);
    pool->Despawn(first);
    EXPECT_FALSE(second.IsEnabled());
    EXPECT_EQ(second.Object().Parent(), nullptr);
    EXPECT_EQ(second.Object().Position(), WarloomOptimizations::POOLABLE_OBJECT_INACTIVE_POSITION);

    for (int round = 0; round < 6; ++round) {
        Spark& next = Spawn();
        // The second spark was returned first, so it has waited longest and is handed out in round
        // 0. It then goes back behind the first one, and the two alternate from there on.
        EXPECT_EQ(&next, round % 2 == 0 ? &second : &first);
        EXPECT_TRUE(next.IsEnabled());
        pool->Despawn(next);
    }
    EXPECT_EQ(pool->Spawn(nullptr), nullptr);
}

TEST_F(ObjectPoolTest, NeverHandsOutAnInstanceTwiceOrADestroyedOne) {
    Spark& twice = Spawn();
    Spark& diesWaiting = Spawn();
    Spark& diesInUse = Spawn();
    Spark& forgotten = Spawn();
    pool->Despawn(diesWaiting);
    pool->Despawn(twice);
    // Returning the same instance again must not queue it twice, or two later users would share
    // it.
    pool->Despawn(twice);
    // With true the instance is given up rather than queued, so no later Spawn here may return it.
    pool->Despawn(forgotten, true);
    Engine::DestroyNow(&diesWaiting.Object());
    Engine::DestroyNow(&diesInUse.Object());

    // The returned ones have left the list, and so has the one destroyed while in use, which was
    // never returned.
    EXPECT_TRUE(pool->ActiveDic().At("spark").empty());
    // The destroyed spark was queued ahead of this one and is skipped. The queue is then empty, so
    // the next request has to make a new instance.
    EXPECT_EQ(&Spawn(), &twice);
    const Spark& fresh = Spawn();
    EXPECT_TRUE(&fresh != &twice && &fresh != &forgotten);
}

TEST_F(ObjectPoolTest, ListsThoseInUseInSpawnOrderThroughManyDespawns) {
    std::vector<Spark*> inUse;
    for (int i = 0; i < 12; ++i) {
        inUse.push_back(&Spawn());
    }
    const auto expectListed = [&](std::string_view when) {
        SCOPED_TRACE(when);
        std::vector<Spark*> listed;
        for (const Ref<Spark>& spark : pool->ActiveDic().At("spark")) {
            listed.push_back(spark.Get());
        }
        EXPECT_EQ(listed, inUse);
    };
    // Enough despawns from the middle and the ends that the emptied places are dropped more than once,
    // and each later despawn must still find its own.
    for (const int at : {5, 0, 9, 3, 3, 6, 0}) {
        // The positions refer to the shrinking list, not to the original one. With the sparks
        // numbered 0 to 11, the removals take 5, 0, 11, 4, 6, 10 and 1, which leaves 2, 3, 7, 8
        // and 9 in that order.
        pool->Despawn(*inUse[static_cast<std::size_t>(at)]);
        inUse.erase(inUse.begin() + at);
    }
    expectListed("after despawns");
    pool->Despawn(*inUse.front());
    pool->Despawn(*inUse.front()); // Twice: the second changes nothing.
    inUse.erase(inUse.begin());
    // Destroyed without being returned: the pool has to drop it from the list by itself, and the
    // spark spawned next takes the last place.
    Engine::DestroyNow(&inUse.back()->Object());
    inUse.pop_back();
    inUse.push_back(&Spawn());
    expectListed("after a destroyed one and a new one");
    for (Spark* spark : std::vector(inUse)) {
        pool->Despawn(*spark);
    }
    inUse.clear();
    // The entry for the code remains when its list is empty, so At still finds it.
    expectListed("when all are back");
}

TEST_F(ObjectPoolTest, ListsEachCodeApartHoweverItsInstancesComeAndGo) {
    Spark& spark = Spawn();
    Spark& ember = Spawn("Ember");
    // Spawned after the ember so that the two codes are mixed in time while their lists must stay
    // apart.
    Spark& laterSpark = Spawn();
    const auto listed = [&](const char* code) {
        std::vector<Spark*> sparks;
        for (const Ref<Spark>& instance : pool->ActiveDic().At(code)) {
            sparks.push_back(instance.Get());
        }
        return sparks;
    };
    EXPECT_EQ(listed("spark"), (std::vector{&spark, &laterSpark}));
    EXPECT_EQ(listed("ember"), std::vector{&ember});

    pool->Despawn(ember);
    pool->Despawn(spark);
    EXPECT_EQ(listed("spark"), std::vector{&laterSpark});
    EXPECT_TRUE(listed("ember").empty());
    // An idle spark is waiting as well, but a request for an ember gets the idle ember.
    EXPECT_EQ(&Spawn("Ember"), &ember);
    EXPECT_EQ(listed("ember"), std::vector{&ember});
    EXPECT_EQ(listed("spark"), std::vector{&laterSpark});
}

TEST_F(ObjectPoolTest, OnlyAFreeRotationIsLocal) {
    SceneObject& parent = Engine::CreateObject("Parent");
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    Spark& spark = Spawn();

    // The position is taken in the parent's space: one step forward, turned by the parent's 90
    // degrees, ends at x = 10 + 1. The free rotation adds up as well, 90 + 90 = 180 degrees, so
    // the spark faces -z.
    spark.OnSpawn({&parent, true, {0, 0, 1}, Engine::Euler({0, 90, 0})});
    EXPECT_TRUE(Testing::Near(spark.Object().Position(), {11, 0, 0}));
    EXPECT_TRUE(Testing::Near(spark.Object().Forward(), {0, 0, -1}));

    // Looking away from a point is a direction in the world, and the parent's turn must not be
    // added. From (10, 0, 0) the direction away from the point is (0, -7, 1); without its height
    // that leaves +z.
    spark.OnSpawn({&parent, true, {}, {RotationType::lookAwayFromPosition, {10, 7, -1}, true}});
    EXPECT_TRUE(Testing::Near(spark.Object().Forward(), {0, 0, 1}));
}

} // namespace
} // namespace Warloom
