/*
 * Checks how the minimap turns screen points into ground points and back, and what is built on
 * that: moving the camera, sending units, attack warnings and icons. The fixture sets up an
 * orthographic camera that looks straight down and draws into a corner of the screen, with a
 * canvas in front of it for warnings and icons. Pointer tests go from a pixel or viewport position
 * through the controller to a point on the ground. Warnings and canvas icons go the other way,
 * from an entity's position to a local point on the canvas.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "warloom/PlayerTest.h"
#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/hud/contracts/IAttackMinimapNotificationManager.h"
#include "warloom/hud/contracts/IGameUIManager.h"
#include "warloom/hud/minimap/AttackMinimapNotificationManager.h"
#include "warloom/hud/minimap/MinimapCameraController.h"
#include "warloom/hud/minimap/MinimapIconManager.h"
#include "warloom/selection/contracts/ISelector.h"

namespace Testing {
namespace {

/// A minimap in the lower right quarter of the screen's width and height, which sees the whole ground.
class MinimapTest : public PlayerTest {
protected:
    // In pixels of a 1280 by 720 screen. The viewport starts at 0.75 and is 0.25 wide, so its
    // middle is 0.875 * 1280 = 1120 across and 0.125 * 720 = 90 up.
    static constexpr Vector2 MinimapCenter{1120, 90};

    // The fields go into the controller's own entry, and passing an empty text leaves out the
    // canvas. The extra text adds further handlers and has to begin with a comma. The warning
    // template is written before the match starts, so that a handler can name it.
    void StartMinimap(std::string_view fields = R"(minimapCanvas: "@/Overlay")",
                      std::string_view extra = {}) {
        Write("templates/Warning.yaml", R"({rect: {anchor: center, size: [8, 8]}, image: {},
            components: {EffectObject: {code: warning, defaultLifeTime: 2}}})");
        StartMatch(
            Format(
                R"(MinimapCameraController: {{minimapCamera: "@/MinimapCamera", rendereringType: renderAlways,
                minimapCameraHandlerObj: "@/Match", terrainLayerMask: Default, {0}}},
                MinimapCameraDirectHandler: {{}}{1})",
                fields, extra),
            R"(
            MinimapCamera: {position: [0, 100, 0], rotation: [90, 0, 0], components: {Camera: {orthographic: true,
                orthographicSize: 30, viewport: [0.75, 0, 0.25, 0.25], order: 1}}},
            Overlay: {rect: fill, canvas: {space: camera, camera: "@/MinimapCamera", planeDistance: 50}})");
        Match().SetPeaceTime(0);
    }
    MinimapCameraController& Minimap() { return Find<MinimapCameraController>("Match"); }
};

TEST_F(MinimapTest, APointOnACornerMinimapIsCastThroughItsOwnViewport) {
    StartMinimap();
    Vector3 hit;
    EXPECT_TRUE(Minimap().IsMouseOverMinimap({0.875F, 0.125F}, hit));
    EXPECT_TRUE(IsNear(hit, {0, 0, 0}, 0.05F)) << "The middle of the minimap is the middle of the map";
    EXPECT_TRUE(Minimap().IsMouseOverMinimap({0.75F, 0.125F}, hit)) << "The left edge is inside";
    // The camera shows 30 units above and below its middle. Its viewport of 320 by 180 pixels has
    // the ratio 16 to 9, so the left edge is 30 * 16 / 9 = 53.3 units from the centre.
    EXPECT_NEAR(Engine::Length(hit), 30 * 16.0F / 9, 0.05F);
    // The first point lies on the right edge and the second on the top edge. Both count as
    // outside, unlike the left edge, so the area is half open. A miss also resets hit to zero
    // instead of keeping the previous point.
    for (const Vector2& outside : {Vector2{1, 0.1F}, Vector2{0.8F, 0.25F}, Vector2{0.5F, 0.1F}}) {
        EXPECT_FALSE(Minimap().IsMouseOverMinimap(outside, hit)) << outside.x << ", " << outside.y;
        EXPECT_EQ(hit, Vector3());
    }
}

TEST_F(MinimapTest, APressMovesTheCameraAndASecondaryOneSendsTheSelection) {
    StartMinimap();
    EXPECT_TRUE(IsNear(Engine::ToEuler(Minimap().MinimapCamera()->Object().Rotation()), {90, 45, 0}, 0.01F))
        << "It takes the main camera's yaw";
    const Vector3 start = View().MainCamera()->Object().Position();
    Click({100, 600}, 1);
    const Ref<IEntity> away = SpawnUnit("Dummy", Rival, {20, 0, 20});
    const Entities units{SpawnUnit("Dummy", Player, {-20, 0, -20}),
                         SpawnUnit("Dummy", Player, {-22, 0, -20})};
    MoveMouse(MinimapCenter);
    EXPECT_TRUE(Minimap().IsMouseOverMinimap());
    EXPECT_FALSE(Service<IGameUIManager>().HasPriority(Service<ISelector>()))
        << "The minimap owns the pointer";
    // The second button sends units rather than moving the camera, so with an empty selection
    // nothing may happen.
    Click(MinimapCenter, 1);
    Wait(0.5);
    EXPECT_TRUE(IsNear(View().MainCamera()->Object().Position(), start)) << "No one was selected to send";

    Selection().Add(Entities(units));
    Click(MinimapCenter, 1);
    Wait(6);
    for (const Ref<IEntity>& unit : units) {
        // The units come from about 28 units away. The tolerance leaves room for the two to stand
        // side by side, as they cannot share one point.
        EXPECT_LT(Engine::Distance(unit->Object().Position(), {0, 0, 0}), 3);
    }
    // The rival's unit was never selected and must not have followed the order.
    EXPECT_TRUE(IsNear(away->Object().Position(), {20, 0, 20}));

    // At 180 pixels for 60 units, this is 13.3 units to the side and 6.7 up on the minimap.
    // Dividing by the screen size gives the viewport position that the controller expects, and
    // target receives the ground point the camera should head for.
    const Vector2 aside = MinimapCenter + Vector2(40, 20);
    Vector3 target;
    ASSERT_TRUE(Minimap().IsMouseOverMinimap(aside / Vector2(1280, 720), target));
    Click(aside);
    // The camera is still on its way when Click returns, so the factor of 0.8 depends on how many
    // frames Click runs and on how fast the camera pans.
    EXPECT_TRUE(IsNear(View().MainCamera()->Object().Position(), start + 0.8F * target))
        << "The camera went most of the way to look there";
}

TEST_F(MinimapTest, AMinimapWithoutItsCanvasTakesNoInput) {
    StartMinimap("");
    EXPECT_EQ(Logged("[MinimapCameraController] The field 'Minimap Canvas' must be assigned!"), 1);
    const Vector3 start = View().MainCamera()->Object().Position();
    MoveMouse(MinimapCenter);
    Click(MinimapCenter);
    // The wait gives the camera time to move, so that an accepted click would show in the
    // position.
    Wait(1);
    Vector3 local;
    EXPECT_FALSE(Minimap().IsMouseOverMinimap());
    EXPECT_FALSE(Minimap().WorldPointToLocalPointInMinimapCanvas({}, local));
    EXPECT_TRUE(IsNear(View().MainCamera()->Object().Position(), start));
}

TEST_F(MinimapTest, AHitRaisesOneWarningForEachSpotAndOnlyForTheLocalPlayer) {
    StartMinimap(R"(minimapCanvas: "@/Overlay")",
                 ", AttackMinimapNotificationManager: {template: Warning, minDistance: 10}");
    // Find gives null while no effect with this code has been registered, which counts as zero.
    const auto warnings = [this] {
        const auto* active = Service<IEffectObjectPool>().ActiveDic().Find(std::string("warning"));
        return active ? active->size() : 0;
    };
    const Ref<IEntity> own = SpawnUnit("Dummy", Player, {0, 0, 0});
    const Ref<IEntity> rival = SpawnUnit("Dummy", Rival, {-30, 0, -30});
    // Neither damage to a rival nor a gain in health on the player's own unit may raise a warning.
    rival->Health()->Add({-10, {}});
    own->Health()->Add({10, {}});
    EXPECT_EQ(warnings(), 0U);

    own->Health()->Add({-10, {}});
    own->Health()->Add({-10, {}});
    EXPECT_EQ(warnings(), 1U) << "A second hit in the same spot raises no second warning";
    IAttackMinimapNotificationManager& notifications = Service<IAttackMinimapNotificationManager>();
    // This is the warning's position on the canvas, not in the world, and CanSpawn is given points
    // in the same space.
    const Vector3 spot = Service<IEffectObjectPool>()
                             .ActiveDic()
                             .Find(std::string("warning"))
                             ->front()
                             ->Object()
                             .LocalPosition();
    EXPECT_FALSE(notifications.CanSpawn(spot + Vector3(0, 10, 0)))
        << "Exactly the distance away is too close";
    // With a minimum distance of 10, a point at 10 is refused and one at 10.5 accepted, so the
    // distance must be exceeded.
    EXPECT_TRUE(notifications.CanSpawn(spot + Vector3(0, 10.5F, 0)));
    const Ref<IEntity> far = SpawnUnit("Dummy", Player, {30, 0, 30});
    far->Health()->Add({-10, {}});
    EXPECT_EQ(warnings(), 2U);
    // The template gives a warning a life time of 2, which this wait outlasts for both.
    Wait(2.5);
    EXPECT_EQ(warnings(), 0U) << "Warnings end with their life time";
}

TEST_F(MinimapTest, WarningsWithoutTheirTemplateSayItAndShowNone) {
    StartMinimap(R"(minimapCanvas: "@/Overlay")", ", AttackMinimapNotificationManager: {}");
    EXPECT_EQ(Logged("[AttackMinimapNotificationManager] The 'Effect Prefab' field hasn't been assigned!"),
              1);
    IAttackMinimapNotificationManager& notifications = Service<IAttackMinimapNotificationManager>();
    // Without a template the answer is no even on an empty minimap. A direct Spawn and a real hit
    // must then both leave the pool untouched.
    EXPECT_FALSE(notifications.CanSpawn({}));
    notifications.Spawn({});
    SpawnUnit("Dummy", Player, {0, 0, 0})->Health()->Add({-10, {}});
    EXPECT_TRUE(Service<IEffectObjectPool>().ActiveDic().empty());
}

TEST_F(MinimapTest, AnIconTakesTheColourOfItsEntityDarkenedAndFaded) {
    const Color red{1, 0, 0, 1};
    // Transparency is taken away from alpha: 1 - 0.25 = 0.75. Darkness scales the colour down
    // instead, so 0.4 leaves 0.6 of the red and does not touch alpha.
    EXPECT_EQ(MinimapUIIcon::IconColor(red, {.changeTransparency = true, .transparency = 0.25F}),
              Color(1, 0, 0, 0.75F));
    const Color dark = MinimapUIIcon::IconColor(red, {.changeDarkness = true, .darkness = 0.4F});
    EXPECT_NEAR(dark.r, 0.6F, 1e-5F);
    EXPECT_EQ(dark.g, 0);
    EXPECT_EQ(dark.a, 1);
}

TEST_F(MinimapTest, AnIconSpawnedForAnEntityTakesItsLookAndStandsWhereItDoes) {
    // One icon is an image for the canvas, the other a mesh for the world. Both are written before
    // the match starts, because the icon manager names UiIcon in its settings.
    Write("templates/UiIcon.yaml",
          R"({rect: {size: [4, 4]}, image: {}, components: {MinimapUIIcon: {code: uiIcon, image: "@"}}})");
    Write("templates/WorldIcon.yaml", R"({components: {MeshRenderer: {shape: cube},
        MinimapIcon: {code: worldIcon, colorRenderer: {renderer: "@"}}}})");
    StartMinimap(R"(minimapCanvas: "@/Overlay")", ", MinimapIconManager: {template: UiIcon}");
    const Ref<IEntity> unit = SpawnUnit(
        Template("Dummy", "EntityMinimapIconHandler: {data: {changeTransparency: true, transparency: 0.5}}"),
        Player, {10, 0, 5});
    ASSERT_TRUE(unit->MinimapIconHandler());
    const IEntityMinimapIconData& look = unit->MinimapIconHandler()->Data();
    auto& icons = Find<MinimapIconManager>("Match");
    // Since Spawn gives nothing, the test calls SpawnMinimapIcon with a prefab and parameters of
    // its own.
    EXPECT_EQ(icons.Spawn(*unit), nullptr) << "No entity gets an icon by itself";

    auto* flat = Engine::Content::Current().Template("UiIcon").GetComponent<MinimapUIIcon>();
    IMinimapIcon* onCanvas = icons.SpawnMinimapIcon(flat, {unit.Get(), 5, look, {}});
    ASSERT_NE(onCanvas, nullptr);
    EXPECT_EQ(onCanvas->Object().Parent(), &Find("Overlay"));
    Vector3 spot;
    // The height of 5 must equal the one passed to the icon above, or the two points would not
    // match.
    ASSERT_TRUE(Minimap().WorldPointToLocalPointInMinimapCanvas(unit->Object().Position(), spot, 5));
    EXPECT_TRUE(IsNear(onCanvas->Object().LocalPosition(), spot));
    EXPECT_EQ(onCanvas->Object().GetComponent<Engine::Image>()->GetColor(),
              unit->SelectionColor().WithAlpha(0.5F));

    auto* raised = Engine::Content::Current().Template("WorldIcon").GetComponent<MinimapIcon>();
    // A world icon becomes a child of its entity and takes its height from the parameter: a unit
    // at (10, 0, 5) gets its icon at (10, 20, 5). The same look faded the canvas icon to an alpha
    // of 0.5 but leaves the mesh in the full selection colour.
    IMinimapIcon* inWorld = icons.SpawnMinimapIcon(raised, {unit.Get(), 20, look, {}});
    ASSERT_NE(inWorld, nullptr);
    EXPECT_EQ(inWorld->Object().Parent(), &unit->Object());
    EXPECT_TRUE(IsNear(inWorld->Object().Position(), {10, 20, 5}));
    EXPECT_EQ(inWorld->Object().GetComponent<Engine::MeshRenderer>()->GetColor(0), unit->SelectionColor());
}

} // namespace
} // namespace Testing
