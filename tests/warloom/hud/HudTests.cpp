/*
 * Checks what the player sees and hears over the match: messages, health bars, resource notes, and
 * which service may use the pointer. Each group writes its templates or sounds first, starts a
 * match with the handler under test, and then drives it through services, events or the mouse.
 * Many checks sit just before and just after a moment when something should vanish, so the lengths
 * of the waits matter. The overlay tests also follow one bar from entity to entity, since bars are
 * reused.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Wav.h"
#include "warloom/PlayerTest.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/hud/contracts/IGameUIManager.h"
#include "warloom/hud/contracts/IPlayerMessageHandler.h"
#include "warloom/hud/overlays/HoverHealthBar.h"
#include "warloom/hud/overlays/ResourceNotification.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/selection/contracts/ISelector.h"

namespace Testing {
namespace {

class PlayerMessageTest : public PlayerTest {
protected:
    void StartMessages(std::string_view fields = R"(panel: "@/Panel", messageDisplayText: "@/Panel/Text")") {
        // The two sounds have different names because Heard() tells an error from an information
        // message by the clip's name alone.
        Write("sounds/error.wav", Wav(400, 1));
        Write("sounds/info.wav", Wav(400, 1));
        StartMatch(Format("GamePlayerMessageUIHandler: {{message: {{{0}}}, errorMessageAudio: {{items: "
                          "[error.wav]}}, infoMessageAudio: {{items: [info.wav]}}}}",
                          fields),
                   R"(Panel: {children: {Text: {rect: center, text: ""}}})");
    }

    void Refuse(ErrorMessage result) { Service<IPlayerMessageHandler>().OnErrorMessage({result}); }
    // Returns a marker for a hidden text, so that a test can tell it from one that is shown but
    // empty.
    std::string Shown() {
        return Find("Panel/Text").IsActive() ? Find<Engine::Text>("Panel/Text").GetText() : "(hidden)";
    }
    std::string Heard() { return Find<Engine::AudioSource>("Match/Effects").Clip()->AssetName(); }
};

TEST_F(PlayerMessageTest, ARefusalShowsForThreeSecondsFromTheLastOne) {
    StartMessages();
    // These three results must not bring up the panel at all.
    for (const ErrorMessage silent :
         {ErrorMessage::none, ErrorMessage::invalid, ErrorMessage::factionUnderAttack}) {
        Refuse(silent);
    }
    EXPECT_EQ(Shown(), "(hidden)");

    Refuse(ErrorMessage::healthLow);
    EXPECT_EQ(Heard(), "error.wav");
    Wait(1);
    Refuse(ErrorMessage::gameFrozen);
    // This is 3.9 seconds after the first refusal but 2.9 after the second, so the text is still
    // there only if the second one restarted the time. At 3.1 the panel has to be gone.
    Wait(2.9);
    EXPECT_EQ(Shown(), "Game is frozen");
    Wait(0.2);
    EXPECT_FALSE(Find("Panel").IsActive());
}

TEST_F(PlayerMessageTest, AMessageMayBringItsOwnDuration) {
    StartMessages();
    Bus().RaiseShowPlayerMessageGlobal(listener, {MessageType::info, "Hello", true, 5});
    EXPECT_EQ(Heard(), "info.wav");
    // The message brings a duration of 5, so it outlasts the usual three seconds and is gone at
    // 5.1.
    Wait(4.9);
    EXPECT_EQ(Shown(), "Hello");
    Wait(0.2);
    EXPECT_EQ(Shown(), "(hidden)");
}

TEST_F(PlayerMessageTest, WithoutATextWidgetMessagesAreIgnored) {
    StartMessages(R"(panel: "@/Panel")");
    Refuse(ErrorMessage::healthLow);
    // Longer than a message stays, so a handler that still hid the panel at the end would be
    // caught by the last check.
    Wait(4);
    EXPECT_EQ(Logged("The field 'Message Display' must be assigned!"), 1);
    EXPECT_TRUE(Find("Panel").IsActive()) << "It stays as the scene left it";
}

// Lets a test put a claim to sleep and wake it while the claim stays registered.
struct Switch final : IUIPriorityCondition {
    [[nodiscard]] bool IsClaimActive() const override { return on; }
    bool on = false;
};

TEST_F(PlayerTest, TheNewestClaimThatIsAwakeOwnsThePointer) {
    auto& claims = Service<IGameUIManager>();
    const IGameService& selector = Service<ISelector>();
    // The claim keeps a pointer to this switch, so the switch has to live until the claim is
    // withdrawn.
    Switch overMap;
    const UIPriority map{&View(), &overMap};
    EXPECT_TRUE(claims.PrioritizeServiceUI(map));
    // The map's claim is registered but asleep, so the selector has priority without having
    // claimed anything.
    EXPECT_TRUE(claims.HasPriority(selector));

    overMap.on = true;
    EXPECT_FALSE(claims.HasPriority(selector));
    EXPECT_TRUE(claims.HasPriority(map));
    EXPECT_FALSE(claims.HasPriority(View())) << "It must ask with the record that it claimed with";
    // The view already has a claim, so a second one is refused even though this record has no
    // condition.
    EXPECT_FALSE(claims.PrioritizeServiceUI(View()));

    EXPECT_TRUE(claims.PrioritizeServiceUI(selector));
    EXPECT_FALSE(claims.HasPriority(map));
    EXPECT_TRUE(claims.DeprioritizeServiceUI(selector));
    EXPECT_TRUE(claims.HasPriority(map));
    // Withdrawing goes by the service, so the view alone is enough here, although HasPriority
    // wanted the full record. The second call finds nothing left to withdraw.
    EXPECT_TRUE(claims.DeprioritizeServiceUI(View()));
    EXPECT_FALSE(claims.DeprioritizeServiceUI(View()));
    EXPECT_TRUE(claims.HasPriority(selector));
}

class OverlayTest : public PlayerTest {
protected:
    void StartBars(std::string_view fields) {
        Write(
            "templates/Bar.yaml",
            R"({rect: center, canvas: {}, children: {Fill: {rect: {anchor: center, size: [2, 0.2]}, image: {}}},
            components: {HoverHealthBar: {code: bar, healthBar: {fullBar: "@Fill"}}}})");
        StartMatch(Format("HoverHealthBarUIHandler: {{template: Bar, {0}}}", fields));
        // Moves the pointer away from the units, so that a bar can't appear through hovering
        // before the test wants it.
        MoveMouse({10, 10});
    }

    // Finds the bar among the entity's children and gives null when there is none, which is how
    // the tests see that a bar has been hidden or has moved to another entity.
    static HoverHealthBar* BarOf(const IEntity* entity) {
        return entity->GetComponentInChildren<HoverHealthBar>();
    }
};

TEST_F(OverlayTest, ABarHangsOverItsEntityFacesTheCameraAndShowsTheHealth) {
    StartBars("allowedEntityTypes: unit");
    EXPECT_EQ(BarOf(SpawnBuilding("Building", Player, {9, 0, 9})), nullptr);
    EXPECT_EQ(
        BarOf(SpawnUnit("Dummy", Player, {5, 0, 0}, "UnitHealth: {hoverHealthBarData: {enabled: false}}")),
        nullptr);

    const Ref<IEntity> unit = SpawnUnit("Dummy", Rival, {}, "UnitHealth: {hoverHealthBarY: 2.5}");
    const HoverHealthBar& bar = *Ref(BarOf(unit));
    // A bar that simply turned with its unit would now be 120 degrees off the camera.
    unit->Object().SetEulerAngles({0, 120, 0});
    unit->Health()->Add({-75, {}});
    Step();
    EXPECT_TRUE(IsNear(bar.Object().LocalPosition(), {0, 2.5F, 0}));
    EXPECT_TRUE(IsNear(bar.Object().Forward(), Find("Camera").Forward()));
    // The full bar is 2 wide and 25 of 100 health are left, so 2 * 0.25 = 0.5.
    EXPECT_FLOAT_EQ(Part<Engine::Image>(bar).GetRect().Width(), 0.5F);
}

TEST_F(OverlayTest, HoverOrSelectionKeepsOneBarThatForgetsWhomItShowed) {
    StartBars("enableMode: onMouseHoverOrSelection");
    // The selection collider gives the pointer something to hit.
    SceneObject& tall = Template("Dummy", {}, "Selection: {components: {SphereCollider: {radius: 1}}}");
    const Ref<IEntity> first = SpawnUnit(tall, Player, {-4, 0, -4});
    const Ref<IEntity> second = SpawnUnit(tall, Player, {0, 0, -4});
    MoveMouse(OnScreen(first));
    const Ref<HoverHealthBar> bar = BarOf(first);
    ASSERT_TRUE(bar);
    MoveMouse({10, 10});
    EXPECT_EQ(BarOf(first), nullptr);

    Click(OnScreen(second));
    // With the pointer gone, only the selection keeps the bar on the second unit.
    MoveMouse({10, 10});
    // The first unit showed this bar earlier, and its death must not take the bar from the second.
    first->Health()->Destroy(false, nullptr);
    EXPECT_EQ(second->GetComponentsInChildren<HoverHealthBar>(), std::vector{bar.Get()});
    Selection().RemoveAll();
    EXPECT_EQ(BarOf(second), nullptr);
}

TEST_F(OverlayTest, BarsOutliveTheDeadAndGoWithThoseClearedOffTheField) {
    StartBars("enableMode: always");
    const Ref<IEntity> killed = SpawnUnit("Dummy", Player, {});
    const Ref<HoverHealthBar> bar = BarOf(killed);
    killed->Health()->Destroy(false, nullptr);
    Step(3);
    const Ref<IEntity> cleared = SpawnUnit("Dummy", Player, {});
    // The same bar serves the next unit, so it must have left the dead one before that was
    // removed.
    EXPECT_EQ(BarOf(cleared), bar.Get());

    cleared->Health()->Destroy2();
    Step(3);
    // Here any bar will do: the test asks only that new units still get one, not that it is the
    // same object.
    EXPECT_NE(BarOf(SpawnUnit("Dummy", Player, {})), nullptr);
}

TEST_F(OverlayTest, AnOwnDropOffRisesAndFadesAtTheSpeedOfTheMatch) {
    Write("templates/Note.yaml", R"({rect: center, canvas: {}, children: {Icon: {rect: center, image: {}}},
        components: {ResourceNotification: {code: note, defaultLifeTime: 4, image: "@Icon"}}})");
    StartMatch("ResourceNotificationUIHandler: {template: Note}");
    // At double speed a note's life of 4 passes in 2 seconds of waiting.
    Service<ITimeModifier>().SetModifier(2, false);
    const auto dropOff = [this](int faction) {
        const ResourceInput gold{&Engine::Content::Current().Load<ResourceTypeInfo>("test/Gold"), {5}};
        Bus().RaiseUnitResourceDropOffCompleteGlobal(
            *SpawnUnit("Dummy", faction, {3, 0, 4}, "UnitHealth: {hoverHealthBarData: {offset: [0, 2, 0]}}"),
            {gold});
        return Engine::Scene::Current().FindComponents<ResourceNotification>();
    };
    EXPECT_TRUE(dropOff(Rival).empty());

    // The second round shows that a note starts afresh: an icon that went on from where the first
    // had ended would miss both the fade and the height.
    for (int round = 0; round < 2; ++round) {
        const std::vector<ResourceNotification*> notes = dropOff(Player);
        ASSERT_EQ(notes.size(), 1U);
        // The unit stands at (3, 0, 4) and its bar offset adds 2 in height.
        EXPECT_TRUE(IsNear(notes[0]->Object().Position(), {3, 2, 4}, 0.2F));
        Wait(1);
        const auto& icon = Part<Engine::Image>(*notes[0]);
        // One second of waiting is 2 of the 4, so half of the opacity is left.
        EXPECT_NEAR(icon.Alpha(), 0.5F, 0.03F);
        EXPECT_NEAR(icon.Object().LocalPosition().y, 6, 0.25F);
        // Brings the wait to 2.2 seconds, past the end of the note, so the next round must again
        // find exactly one.
        Wait(1.2);
    }
}

} // namespace
} // namespace Testing
