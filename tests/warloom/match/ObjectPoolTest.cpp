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
        StartMatch(
            OneLocalSlot,
            "Pool: {components: {SparkPool: {preSpawnData: [{amount: 3}, {template: Spark, amount: 2}]}}}");
        pool = &Service<SparkPool>();
    }

    Spark& Spawn() {
        return *pool->Spawn(Engine::Content::Current().Template("Spark").GetComponent<Spark>());
    }
    static std::size_t SparkCount() { return Engine::Scene::Current().FindComponents<Spark>().size(); }

    SparkPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, ReusesTheInstanceThatHasWaitedLongest) {
    EXPECT_EQ(SparkCount(), 2);
    Spark& first = Spawn();
    Spark& second = Spawn();
    EXPECT_EQ(SparkCount(), 2);
    EXPECT_EQ(first.Object().Position(), Vector3());

    second.Object().SetParent(&Match().Object());
    pool->Despawn(second);
    pool->Despawn(first);
    EXPECT_FALSE(second.IsEnabled());
    EXPECT_EQ(second.Object().Parent(), nullptr);
    EXPECT_EQ(second.Object().Position(), WarloomOptimizations::POOLABLE_OBJECT_INACTIVE_POSITION);

    for (int round = 0; round < 6; ++round) {
        Spark& next = Spawn();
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
    pool->Despawn(twice);
    pool->Despawn(forgotten, true);
    Engine::DestroyNow(&diesWaiting.Object());
    Engine::DestroyNow(&diesInUse.Object());

    EXPECT_TRUE(pool->ActiveDic().At("spark").empty());
    EXPECT_EQ(&Spawn(), &twice);
    const Spark& fresh = Spawn();
    EXPECT_TRUE(&fresh != &twice && &fresh != &forgotten);
}

TEST_F(ObjectPoolTest, OnlyAFreeRotationIsLocal) {
    SceneObject& parent = Engine::CreateObject("Parent");
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    Spark& spark = Spawn();

    spark.OnSpawn({&parent, true, {0, 0, 1}, Engine::Euler({0, 90, 0})});
    EXPECT_TRUE(Testing::Near(spark.Object().Position(), {11, 0, 0}));
    EXPECT_TRUE(Testing::Near(spark.Object().Forward(), {0, 0, -1}));

    spark.OnSpawn({&parent, true, {}, {RotationType::lookAwayFromPosition, {10, 7, -1}, true}});
    EXPECT_TRUE(Testing::Near(spark.Object().Forward(), {0, 0, 1}));
}

} // namespace
} // namespace Warloom
