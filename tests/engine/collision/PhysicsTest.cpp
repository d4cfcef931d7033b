/*
 * Casts rays and moves a trigger box through one small scene, and compares the results with
 * numbers worked out from its geometry. Since gtest makes a fresh fixture for each test, SetUp
 * builds the scene anew and a test may move or destroy its objects. Hits are compared by object
 * name, a miss counting as "nothing". The expected distances follow from the positions in SetUp,
 * so moving an object there changes what the tests must say.
 */
#include "engine/collision/Physics.h"
#include "support/AppTest.h"
#include "support/Near.h"

namespace Engine {
namespace {

class PhysicsTest : public Testing::AppTest {
protected:
    void SetUp() override {
        // The ground's top lies at y = 0, half its height above its center. The crate's 45 degree
        // turn points an edge at the origin, so along x = 0 it begins at z = 10 - sqrt(2), about
        // 8.59. The post reaches from y = 0 to y = 4.
        StartScene(R"(
            children:
              Ground: {components: {BoxCollider: {center: [0, -0.5, 0], size: [1000, 1, 1000]}}}
              Crate: {position: [0, 1, 10], rotation: [0, 45, 0], components: {BoxCollider: {size: 2}}}
              Ball: {position: [0, 1, 20], scale: [1, 2, 1], components: {SphereCollider: {isTrigger: true}}}
              Post: {position: [10, 2, 0], components: {CapsuleCollider: {radius: 1, height: 4}}}
              Ghost: {position: [0, 1, 5], layer: Ignore Raycast, components: {BoxCollider: {}}}
        )");
    }

    static std::string NameOf(const std::optional<RaycastHit>& hit) {
        return hit ? hit->collider->Object().Name() : "nothing";
    }

    const Ray north{{0, 1, 0}, Axis::Forward};
};

TEST_F(PhysicsTest, RaysHitWhereGeometrySays) {
    const struct {
        Ray ray;
        std::string name;
        float distance;
        Vector3 normal;
    } cases[] = {
        {{{300, 7, -200}, -Axis::Up}, "Ground", 7, Axis::Up},
        {{{-50, 30, 0}, {-0.8F, -0.6F, 0}}, "Ground", 50, Axis::Up},
        {{{0.5F, 1, 0}, Axis::Forward}, "Crate", 10.5F - std::sqrt(2.0F), Normalized(Vector3(1, 0, -1))},
        {{{0, 1, 10}, Axis::Forward}, "Ball", 9, -Axis::Forward}, // From inside the crate.
        {{{0, 2.5F, 0}, Axis::Right}, "Post", 9, -Axis::Right},
        {{{10, 900, 0}, -Axis::Up}, "Post", 896, Axis::Up},
    };
    for (const auto& [ray, name, distance, normal] : cases) {
        SCOPED_TRACE(ToText(ray.origin));
        const auto hit = Physics::Raycast(ray);
        ASSERT_EQ(NameOf(hit), name);
        // The ground gets the tighter bound although its rays are among the longest.
        EXPECT_NEAR(hit->distance, distance, name == "Ground" ? 1e-4 : 0.01);
        EXPECT_TRUE(Testing::Near(hit->point, ray.At(distance)));
        EXPECT_TRUE(Testing::Near(hit->normal, normal, 0.1F));
    }
    // The crate's edge reaches x = 1.41, so a ray at 1.5 passes beside it.
    EXPECT_EQ(NameOf(Physics::Raycast({{1.5F, 1, 0}, Axis::Forward})), "nothing");
    // This ray crosses the corner of the post's bounding box but misses its round cap: from the
    // cap's center at y = 3 it is off by 0.9 both ways, about 1.27 against a radius of 1.
    EXPECT_EQ(NameOf(Physics::Raycast({{0, 3.9F, 0.9F}, Axis::Right})), "nothing");
}

TEST_F(PhysicsTest, MasksAndLengthsLimitWhatIsHit) {
    EXPECT_EQ(NameOf(Physics::Raycast(north, Infinity, LayerMask::All())), "Ghost");
    EXPECT_EQ(NameOf(Physics::Raycast(north, Infinity, {})), "nothing");
    // The two ends lie either side of the crate's edge at 8.59.
    EXPECT_EQ(NameOf(Physics::Linecast({0, 1, 0}, {0, 1, 8.5F})), "nothing");
    EXPECT_EQ(NameOf(Physics::Linecast({0, 1, 0}, {0, 1, 8.7F})), "Crate");

    // The hits must come nearest first. The ghost also lies on this line, but the default mask
    // leaves its layer out.
    const std::vector<RaycastHit> all = Physics::RaycastAll({{0, 1, 30}, -Axis::Forward});
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(NameOf(all[0]) + NameOf(all[1]), "BallCrate");

    const Ray rays[] = {{{0, 1, 0}, Axis::Up}, north};
    const auto batch = Physics::RaycastBatch(rays, Infinity, Physics::DefaultMask);
    EXPECT_EQ(NameOf(batch[0]) + NameOf(batch[1]), "nothingCrate");
}

TEST_F(PhysicsTest, RaysSeeChangesOfTheSameFrame) {
    ASSERT_EQ(NameOf(Physics::Raycast(north)), "Crate");
    // No Step runs between the changes and the casts, so a query must take them in by itself. The
    // post's front now stands at z = 6, before the crate.
    Find("Post").SetPosition({0, 2, 7});
    EXPECT_EQ(NameOf(Physics::Raycast(north)), "Post");
    Find("Ghost").SetLayer(Layers::Default);
    EXPECT_EQ(NameOf(Physics::Raycast(north)), "Ghost");
    Find<BoxCollider>("Ghost").SetSize({1, 1, 4});
    // The front moves to 5 - 4 / 2 = 3.
    EXPECT_FLOAT_EQ(Physics::Raycast(north).value().distance, 3);
    Find("Ghost").SetActive(false);
    DestroyNow(&Find("Post"));
    EXPECT_EQ(NameOf(Physics::Raycast(north)), "Crate");
}

TEST_F(PhysicsTest, ATriggerReportsEachContactOnce) {
    SceneObject& probe = CreateObject("Probe");
    probe.SetPosition({0, 1, 10});
    auto& box = probe.AddComponent<BoxCollider>();
    box.SetSize({2, 2, 2}); // It rests on the ground, which is no contact.
    box.SetTrigger(true);
    std::string seen;
    box.TriggerEntered().Subscribe(&box, [&](Collider& other) { seen += "+" + other.Object().Name(); });
    box.TriggerExited().Subscribe(&box, [&](Collider& other) { seen += "-" + other.Object().Name(); });
    const auto after = [&](Vector3 position) {
        probe.SetPosition(position);
        Step(3);
        // Handing out the text also empties it, so each expectation covers one move alone.
        return std::exchange(seen, "");
    };

    EXPECT_EQ(after({0, 1, 10}), "+Crate");
    // Along the crate's face normal the centers are 3.2 / sqrt(2) = 2.26 apart, less than the 1 +
    // sqrt(2) = 2.41 at which the boxes part. At 1.8 it is 2.55.
    EXPECT_EQ(after({1.6F, 1, 11.6F}), "");
    EXPECT_EQ(after({1.8F, 1, 11.8F}), "-Crate"); // Their bounds still overlap.
    EXPECT_EQ(after({0, 1, 18.1F}), "+Ball");
    // The exit must be reported before the entry when one move causes both.
    EXPECT_EQ(after({10, 1, 1.9F}), "-Ball+Post");
    DestroyNow(&Find("Post"));
    // With the trigger off, neither the lost post nor the crate it now overlaps may be reported.
    box.SetTrigger(false);
    EXPECT_EQ(after({0, 1, 10}), "");
}

} // namespace
} // namespace Engine
