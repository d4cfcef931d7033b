/*
 * Checks the territory that a centre building holds through its Border: which resources it claims,
 * how many buildings it admits, and what remains when it is disabled, started again or destroyed.
 * Halls and huts are spawned into one match, where the borders compete for resources and are
 * listed by the building manager. Init starts an activation and Disable or the centre's death ends
 * it. Resources are released at that point, while the counts by building code outlive it.
 */
#include "engine/render/MeshRenderer.h"
#include "warloom/construction/ConstructionTest.h"
#include "warloom/construction/contracts/IBuildingManager.h"
#include "warloom/construction/territory/Border.h"
#include "warloom/construction/territory/IBorderObject.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"

namespace Testing {
namespace {

class TerritoryTest : public ConstructionTest {
protected:
    static Border& BorderOf(const IBuilding* centre) { return *As<Border>(centre->BorderComponent()); }
    static void Kill(const IEntity* entity) { entity->Health()->DestroyLocal(false, nullptr); }

    /// A hut placed under that centre, as a completed placement places it.
    Ref<Building> HutUnder(const IBuilding* centre, Vector3 at, std::string_view components = {}) {
        // The hut joins the territory through these parameters and not through its position, so
        // they have to be filled in before Init.
        auto& hut = Copy<Building>(Template("Hut", components), at);
        InitBuildingParameters parameters;
        parameters.factionID = centre->FactionID();
        parameters.buildingCenter = centre->BorderComponent();
        hut.Init(Match(), parameters);
        return &hut;
    }
};

TEST_F(TerritoryTest, ACentreClaimsTheFreeResourcesWithinItsReachAndHandsThemOnWhenItDies) {
    // The reach is 10 and inclusive: the deposit at 10 is claimed and the one at 10.1 is not.
    const Ref<Resource> atTheEdge = SpawnResource("Deposit", {10, 0, 0});
    const Ref<Resource> beyond = SpawnResource("Deposit", {-10.1F, 0, 0});
    const Ref<Building> hall = Hall({0, 0, 0});
    const Ref<Resource> later = SpawnResource("Deposit", {0, 0, 5});
    EXPECT_EQ(atTheEdge->FactionID(), Player);
    EXPECT_EQ(beyond->FactionID(), Free);
    EXPECT_EQ(later->FactionID(), Player);
    EXPECT_EQ(BorderOf(hall).ResourcesInRange().size(), 3U) << "with the deposit at (4, 0, -6)";
    // The three resources and the hall itself.
    EXPECT_EQ(BorderOf(hall).EntitiesInRange().size(), 4U);

    // The rival's territory reaches the first deposit, which is the player's for now.
    const Ref<Building> rivalHall = Hall({18, 0, 0}, Rival);
    EXPECT_TRUE(BorderOf(rivalHall).ResourcesInRange().empty());

    Kill(later);
    EXPECT_EQ(BorderOf(hall).ResourcesInRange().size(), 2U);
    Kill(hall);
    // The released deposit is 8 away from the rival hall at x = 18 and passes to it. The one at
    // (4, 0, -6) is about 15 away from it, so it becomes free.
    EXPECT_EQ(atTheEdge->FactionID(), Rival);
    EXPECT_EQ(deposit->FactionID(), Free);
    EXPECT_EQ(BorderOf(rivalHall).ResourcesInRange().size(), 1U);
    EXPECT_FALSE(BorderOf(hall).IsActive());
    EXPECT_EQ(Service<IBuildingManager>().AllBorders().size(), 1U);
}

TEST_F(TerritoryTest, AResourceInTwoOwnTerritoriesStaysOwnWhenOneEnds) {
    const Ref<Building> west = Hall({-4, 0, 0});
    const Ref<Building> east = Hall({4, 0, 0});
    const Ref<Resource> between = SpawnResource("Deposit", {0, 0, 2});
    // The deposit at (4, 0, -6) lies exactly 10 from the western hall and 6 from the eastern one,
    // so both list it along with the new one. A resource of the same faction can thus be in two
    // lists.
    EXPECT_EQ(BorderOf(west).ResourcesInRange().size(), 2U);
    EXPECT_EQ(BorderOf(east).ResourcesInRange().size(), 2U);

    Kill(west);
    EXPECT_EQ(between->FactionID(), Player);
    EXPECT_EQ(deposit->FactionID(), Player);
    // A dying resource released by one territory is not claimed again by the other.
    Kill(between);
    EXPECT_EQ(BorderOf(east).ResourcesInRange().size(), 1U);
}

TEST_F(TerritoryTest, LimitsCountTheBuildingsPlacedUnderTheCentre) {
    // At most two buildings, and one of each code in the category "house".
    Write("templates/test/LimitedHall.yaml",
          "{base: test/Hall, components: {Border: {maxBuildingsAmount: 2, buildingLimits: "
          "[{name: houses, codes: {categories: [house]}, amount: 1}]}}}");
    const Ref<Building> hall = SpawnBuilding("LimitedHall", Player, {0, 0, 0});
    const Border& border = BorderOf(hall);
    // The candidates are copied but not initialised, so asking about them does not change the
    // counts.
    const auto& hut = Copy<Building>(Template("Hut"));
    const auto& shed = Copy<Building>(Template("Hut", "Building: {code: shed}"));

    const Ref<Building> first = HutUnder(hall, {3, 0, 0});
    EXPECT_EQ(border.BuildingTypeTracker().At("hut"), 1);
    EXPECT_FALSE(border.IsBuildingAllowedInBorder(hut));
    EXPECT_TRUE(border.IsBuildingAllowedInBorder(shed)) << "only the candidate's own code counts";
    HutUnder(hall, {-3, 0, 0}, "Building: {code: barn}");
    // The barn brings the total to the maximum of 2, so the shed is refused although its own code
    // has not been used.
    EXPECT_FALSE(border.IsBuildingAllowedInBorder(shed)) << "two stand under it already";

    Kill(first);
    EXPECT_EQ(border.BuildingTypeTracker().At("hut"), 0);
    // The hall and the barn. The hall is in this list but does not use up one of the two places,
    // so a hut is allowed again.
    EXPECT_EQ(border.BuildingsInRange().size(), 2U);
    EXPECT_TRUE(border.IsBuildingAllowedInBorder(hut));

    Write("templates/test/ClosedHall.yaml",
          "{base: test/Hall, components: {Border: {maxBuildingsAmount: 0}}}");
    // A maximum of 0 admits nothing; it does not stand for "no limit".
    EXPECT_FALSE(BorderOf(SpawnBuilding("ClosedHall", Player, {0, 0, 30})).IsBuildingAllowedInBorder(shed));
}

TEST_F(TerritoryTest, AReactivatedBorderStartsAfreshButKeepsItsCounts) {
    const Ref<Building> hall = Hall({0, 0, 0});
    Border& border = BorderOf(hall);
    HutUnder(hall, {3, 0, 0});
    // Kept for comparison: a new activation has to receive a lower order than the one before.
    const int sortingOrder = border.SortingOrder();

    border.Disable();
    EXPECT_TRUE(border.ResourcesInRange().empty());
    EXPECT_EQ(deposit->FactionID(), Free);
    HutUnder(hall, {-3, 0, 0}); // Nobody counts it.
    border.Init(Match(), *hall);
    EXPECT_LT(border.SortingOrder(), sortingOrder);
    // Only the hall itself is listed again; huts from before the restart are not picked up.
    EXPECT_EQ(border.BuildingsInRange().size(), 1U);
    EXPECT_EQ(deposit->FactionID(), Player);

    HutUnder(hall, {0, 0, 3});
    EXPECT_EQ(border.BuildingsInRange().size(), 2U) << "it hears of a placement once";
    // One hut from the first activation and one from the second. The hut placed in between is
    // missing, and a placement heard twice would give 3.
    EXPECT_EQ(border.BuildingTypeTracker().At("hut"), 2);
}

TEST_F(TerritoryTest, ABuildingThatDiesWhileItsCentreIsInactiveNoLongerCounts) {
    const Ref<Building> hall = Hall({0, 0, 0});
    Border& border = BorderOf(hall);
    const Ref<Building> first = HutUnder(hall, {3, 0, 0});
    const Ref<Building> second = HutUnder(hall, {-3, 0, 0});

    border.Disable();
    Kill(first);
    // Two huts were counted, and a death is still subtracted while the border is inactive.
    // Otherwise a dead hut would use up a limit for good.
    EXPECT_EQ(border.BuildingTypeTracker().At("hut"), 1);
    border.Init(Match(), *hall);
    Kill(second);
    // The count carries over the restart, but the link to the second hut does not, so its death
    // subtracts nothing.
    EXPECT_EQ(border.BuildingTypeTracker().At("hut"), 1) << "it is not under the new activation";
}

TEST_F(TerritoryTest, ARegistryThatIsSwitchedOffFollowsNoMoreBorders) {
    auto& registry = Service<IBuildingManager>();
    Hall({0, 0, 0});
    registry.SetEnabled(false);
    Hall({0, 0, 30});
    EXPECT_EQ(registry.AllBorders().size(), 1U);
    // The first hall's border leaves the order at -1; the second one, placed after the switch,
    // neither lowers it nor joins the list.
    EXPECT_EQ(registry.LastBorderSortingOrder(), -1);
}

TEST_F(TerritoryTest, ItsVisualStandsOverTheCentreInItsColourWhileItIsActive) {
    // The null entry between the two templates has to be skipped, and the chart lacks its image,
    // so it reports one error. Neither may keep the ring from appearing.
    Write("templates/test/Ring.yaml",
          "{components: {BorderObject: {code: ring, height: 0.05, sizeMultiplier: 2, coloredRenderers: "
          "[{renderer: '@'}]}, MeshRenderer: {}}}");
    Write("templates/test/Chart.yaml", "{components: {BorderMinimapUIObject: {code: chart}}}");
    Write("templates/test/RingedHall.yaml",
          "{base: test/Hall, components: {Border: {borderTemplates: [test/Ring, ~, test/Chart]}}}");
    const Ref<Building> hall = SpawnBuilding("RingedHall", Player, {6, 0, 2});
    EXPECT_EQ(Logged("[BorderMinimapUIObject] The 'Image' prefab must be assigned!"), 1);

    SceneObject* ring = nullptr;
    for (SceneObject* child : hall->Object().Children()) {
        // The mesh renderer tells the ring from other border objects among the children.
        if (child->GetComponent<IBorderObject>() && child->GetComponent<Engine::MeshRenderer>()) {
            ring = child;
        }
    }
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(IsNear(ring->Position(), {6, 0.05F, 2}));
    // The reach of 10 times the multiplier of 2 gives 20 along x and z; the height stays at 1.
    EXPECT_TRUE(IsNear(ring->LocalScale(), {20, 1, 20}));
    EXPECT_TRUE(ring->IsActive());

    BorderOf(hall).Disable();
    // The ring is detached and switched off but not destroyed, so the pointer found above can
    // still be read.
    EXPECT_FALSE(ring->IsActive());
    EXPECT_EQ(ring->Parent(), nullptr);
}

} // namespace
} // namespace Testing
