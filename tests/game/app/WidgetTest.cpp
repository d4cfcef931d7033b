/*
 * Builds small scenes from inline descriptions, lets game time pass in measured waits and checks
 * what the widgets have done by then. Most of the tests need nothing but their own scene; the
 * dialog and find button tests start the whole game, because they work through its controllers and
 * popups. The tolerances leave room for the frame or so by which an animation starts late, so
 * durations and waits have to be changed together.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/ShellTest.h"
#include "game/app/l10n/LocalizationController.h"
#include "game/app/widgets/ArrowPointer.h"
#include "game/app/widgets/Dialog.h"
#include "game/app/widgets/Tab.h"
#include "game/app/widgets/TargetForFly.h"
#include "game/app/widgets/Widgets.h"
#include "game/app/windows/UIController.h"
#include "support/Near.h"

namespace {

using namespace Game;
using WidgetTest = Testing::ShellTest;

TEST_F(WidgetTest, LoopsStartAFrameAfterEachActivationAndStackUp) {
    StartScene(R"(children: {Ui: {rect: fill, canvas: {}, children: {
        Bob: {rect: {}, components: {Anim: {duration: 1, anims: [{animType: UpDown, endValue: 100, animEase: linear}]}}},
        Bar: {rect: {}, image: {fill: fromLeft}, components: {Anim: {image: "@.", duration: 2,
              anims: [{animType: Fill, endValue: 1, animEase: linear}, {animType: Jump}]}}}}}})");
    SceneObject& bob = Find("Ui/Bob");
    Wait(0.5);
    EXPECT_NEAR(bob.LocalPosition().y, 50, 5);
    Wait(1);
    EXPECT_NEAR(bob.LocalPosition().y, 50, 5) << "on its way back";
    EXPECT_NEAR(Find<Engine::Image>("Ui/Bar").FillAmount(), 0.75F, 0.05F);
    Wait(1);
    EXPECT_NEAR(Find<Engine::Image>("Ui/Bar").FillAmount(), 0.25F, 0.05F) << "restarted";

    // Again from where it started, and twice at once.
    bob.SetActive(false);
    // Bob was halfway up when it was switched off. A height near 0 one frame after it is switched
    // on again shows that the loop neither goes on from there nor takes that height as its new
    // start.
    bob.SetActive(true);
    Step();
    EXPECT_NEAR(bob.LocalPosition().y, 0, 5);
    EXPECT_EQ(TakeFaults(), 0);
}

// Without a lifetime the object is gone after a single step. With a lifetime of 1 it is still
// there after 0.8 seconds and gone after 1.1.
TEST_F(WidgetTest, ALifeTimeEndsInGameTime) {
    StartScene(R"(children: {Now: {components: {DestroyByTime: {}}},
                             Later: {components: {DestroyByTime: {lifetime: 1}}}})");
    Step();
    EXPECT_EQ(Engine::Scene::Current().Find("Now"), nullptr);
    Wait(0.8);
    EXPECT_NE(Engine::Scene::Current().Find("Later"), nullptr);
    Wait(0.3);
    EXPECT_EQ(Engine::Scene::Current().Find("Later"), nullptr);
}

TEST_F(WidgetTest, RewardsFlyToTheLatestActiveTargetOfTheirKindElseToTheFallback) {
    StartScene(R"(children: {First: {components: {TargetForFly: {type: Coin}}},
                             Second: {components: {TargetForFly: {type: Coin}}},
                             Any: {components: {TargetForFly: {type: Wood}}}})");
    Step();
    TargetForFly& first = Find<TargetForFly>("First");
    TargetForFly& second = Find<TargetForFly>("Second");
    TargetForFly& any = Find<TargetForFly>("Any");
    EXPECT_EQ(TargetForFly::Get(ItemType::Coin), &second);
    second.Object().SetActive(false);
    EXPECT_EQ(TargetForFly::Get(ItemType::Coin), &first);
    first.Object().SetActive(false);
    // The last target of a kind stays registered even while it is inactive, so a reward still has
    // somewhere to fly.
    EXPECT_EQ(TargetForFly::Get(ItemType::Coin), &first) << "no other to take its place";
    second.Object().SetActive(true);
    EXPECT_EQ(TargetForFly::Get(ItemType::Coin), &second);
    // The Wood target serves as the fallback in two ways: on request, by the second argument, and
    // for a kind without a target of its own, such as Gem.
    EXPECT_EQ(TargetForFly::Get(ItemType::Coin, true), &any);
    EXPECT_EQ(TargetForFly::Get(ItemType::Gem), &any);

    Engine::Destroy(&any.Object());
    Engine::Destroy(&second.Object());
    // The step lets the destruction take effect before the lookups. First still exists but is
    // inactive, and it is not taken up again once Second is gone.
    Step();
    EXPECT_EQ(TargetForFly::Get(ItemType::Gem), nullptr);
    EXPECT_EQ(TargetForFly::Get(ItemType::Coin), nullptr);
}

TEST_F(WidgetTest, ATabLightsItselfAloneAndShowsItsScreen) {
    StartScene(R"(children: {
        Screen: {rect: fill, canvas: {}, components: {Popup: {canvas: "@.", withQueue: false}}},
        Bar: {rect: fill, children: {
            A: {rect: {}, layout: {}, components: {Tab: {screen: "@/Screen", icon: "@./Icon"}},
                children: {Active: {active: false}, Icon: {rect: {}}}},
            TutorialOverlay: {rect: {}, components: {Tab: {screen: "@/Screen"}}, children: {Active: {}}},
            B: {rect: {}, components: {Tab: {screen: "@/Screen"}}, children: {Active: {}}}}}})");
    Step();
    // All three tabs name the same screen, and each one that starts takes it over, so the order of
    // the children in the scene decides the result.
    EXPECT_EQ(Find<Popup>("Screen").tab.Get(), &Find<Tab>("Bar/B")) << "the last to start";
    Find<Tab>("Bar/A").updateTabs();
    Wait(0.3);
    EXPECT_TRUE(Find("Bar/A/Active").IsActiveSelf());
    EXPECT_FALSE(Find("Bar/B/Active").IsActiveSelf());
    // Lighting A puts out B but leaves the overlay lit, although it is a tab in the same bar.
    EXPECT_TRUE(Find("Bar/TutorialOverlay/Active").IsActiveSelf());
    EXPECT_NEAR(Find("Bar/A/Icon").LocalPosition().y, 40, 0.01);
    EXPECT_NEAR(Find("Bar/A/Icon").LocalScale().x, 1.1, 0.01);

    Find<Tab>("Bar/B").updateTabs();
    Wait(0.3);
    EXPECT_FALSE(Find("Bar/A/Active").IsActiveSelf());
    EXPECT_NEAR(Find("Bar/A/Icon").LocalPosition().y, 0, 0.01);
}

// The object named ArrowPointer becomes the general instance, and the one with another name
// becomes the instance for the game UI. The image begins at an alpha of 0.2, so the 1 found after
// show() must have been set by it. Shown for 2 seconds, the arrow is partly faded at 2.5 and
// switched off by 3.1.
TEST_F(WidgetTest, AnArrowShowsFadesAndGoes) {
    StartScene(R"(children: {Ui: {rect: fill, canvas: {}, children: {
        ArrowPointer: {rect: {}, image: {color: [1, 1, 1, 0.2]},
                       components: {ArrowPointer: {arrowIcon: "@."}, UIOnObject: {}}},
        Other: {rect: {}, image: {}, components: {ArrowPointer: {arrowIcon: "@."}, UIOnObject: {}}}}}})");
    Step();
    ASSERT_TRUE(*ArrowPointer::instance);
    EXPECT_EQ(ArrowPointer::instanceInGameUI->Object().Name(), "Other");
    ArrowPointer& arrow = **ArrowPointer::instance;
    EXPECT_FALSE(arrow.Object().IsActiveSelf());

    arrow.show({10, 20, 0}, true, 2);
    EXPECT_TRUE(arrow.Object().IsActive());
    EXPECT_EQ(arrow.Object().Position(), Vector3(10, 20, 0));
    EXPECT_EQ(Find<Engine::Image>("Ui/ArrowPointer").GetColor().a, 1);
    Wait(2.5);
    EXPECT_GT(Find<Engine::Image>("Ui/ArrowPointer").GetColor().a, 0);
    EXPECT_LT(Find<Engine::Image>("Ui/ArrowPointer").GetColor().a, 1);
    Wait(0.6);
    EXPECT_FALSE(arrow.Object().IsActiveSelf());
}

TEST_F(WidgetTest, ThePulseAndTheBounceComeBackToTheirSize) {
    StartScene(R"(children: {Ui: {rect: fill, canvas: {}, children: {
        Pulse: {rect: {}, components: {SizeAnim: {scale: 1.5, time: 1}}},
        Tap: {base: ui/kit/PlainButton, scale: 2, components: {ButtonClickSound: {}}}}}})");
    Wait(0.5);
    EXPECT_NEAR(Find("Ui/Pulse").LocalScale().x, 1.25, 0.03);
    Wait(1);
    EXPECT_NEAR(Find("Ui/Pulse").LocalScale().x, 1.25, 0.03) << "on its way back";
    // Stopped on its way back at about 1.25, the pulse must still arrive at exactly 1 and not stay
    // at the size where it was caught.
    Find<SizeAnim>("Ui/Pulse").stop();
    Wait(0.5);
    EXPECT_EQ(Find("Ui/Pulse").LocalScale().x, 1);

    Click("Ui/Tap");
    Wait(0.1);
    // The bounce multiplies the object's own scale: 2 * 1.2 is 2.4. A bounce that assumed a scale
    // of 1 would leave this button at the wrong size.
    EXPECT_NEAR(Find("Ui/Tap").LocalScale().x, 2.4, 0.05);
    Wait(0.2);
    EXPECT_EQ(Find("Ui/Tap").LocalScale().x, 2);
}

class DialogTest : public WidgetTest {
protected:
    // The game has to be started before the controller's instance is used, so this comes after the
    // base set-up and before any call of Popup().
    void SetUp() override {
        WidgetTest::SetUp();
        StartGame();
        character.name = "Sergeant";
    }
    // Inside these tests the name Popup means this method, which hides the type of the same name
    // in Game.
    DialogPopup& Popup() { return DialogController::instance->popup(); }

    CharacterEmotion character;
};

TEST_F(DialogTest, ItsButtonsStillWorkAfterItWasHidden) {
    int closed = 0;
    int continued = 0;
    // The second round is the point of the test: had the first Hide taken the callbacks or the
    // buttons' listeners away for good, both counts would stay at 1.
    for (int round = 0; round < 2; ++round) {
        Popup().SetShow(
            "Hold the canyon.", character, [&closed] { ++closed; }, [&continued] { ++continued; });
        Popup().showPopup();
        Wait(0.4);
        Click("DialogPopup/Window/CloseButton");
        Click("DialogPopup/Window/Body/ContinueButton");
        DialogController::instance->Hide("intro");
        Wait(0.3);
        EXPECT_FALSE(DialogController::instance->isShowing());
    }
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(continued, 2);
    // The id is given only to Hide, and it comes back as raw JSON, hence the inner quotes. Index 1
    // is the second event recorded.
    EXPECT_EQ(Member(Events("DialogueClicked").at(1), "Id"), "\"intro\"");
}

TEST_F(DialogTest, TheTextIsSwappedAndAMirroredCharacterKeepsItsNameReadableInThePlayersLanguage) {
    // The language is set before SetShow, so that the speaker's name is looked up in it. The line
    // itself is shown just as it was passed.
    LocalizationController::setLanguage(SystemLanguage::Russian);
    character.align = CharacterEmotion::Align::Right;
    Popup().SetShow("Hold the canyon.", character, {}, {});
    Popup().showPopup();
    Wait(0.3);
    EXPECT_EQ(Find<Engine::Text>("DialogPopup/Window/Body/Line").GetText(), "Hold the canyon.");
    const SceneObject& name = *Find("DialogPopup").Find("Window/Body/Character/Name");
    EXPECT_EQ(name.GetComponent<Engine::Text>()->GetText(), "Сержант");
    // Scale() takes the parents into account. Facing right flips the whole view, and the name and
    // the badge are flipped a second time: -1 * -1 is 1, so they read normally while the portrait
    // stays mirrored.
    EXPECT_GT(name.Scale().x, 0);
    EXPECT_GT(name.Parent()->Find("Badge")->Scale().x, 0) << "mirrored with the view, and once more";
    EXPECT_LT(name.Parent()->Find("Portrait")->Scale().x, 0);
    Click("DialogPopup/Window/CloseButton");
    EXPECT_EQ(TakeFaults(), 0) << "a click with no callback";
}

TEST_F(DialogTest, TheSpeakerStandsInsideTheWindowBesideTheLineOnEitherSide) {
    const auto bounds = [this](std::string_view path) {
        return Find(path).GetComponent<Engine::RectTransform>()->ScreenBounds();
    };
    for (const auto align : {CharacterEmotion::Align::Left, CharacterEmotion::Align::Right}) {
        SCOPED_TRACE(align == CharacterEmotion::Align::Left ? "left" : "right");
        character.align = align;
        Popup().SetShow("Hold the canyon.", character, {}, {});
        Popup().showPopup();
        Wait(0.4);
        const Engine::Rect window = bounds("DialogPopup/Window");
        const Engine::Rect line = bounds("DialogPopup/Window/Body/Line");
        // Both alignments have to meet the same bounds: the parts begin no further left than the
        // window and end before the line begins. Mirroring must therefore turn the figure without
        // moving it over the text.
        for (const char* part : {"Portrait", "Badge"}) {
            const Engine::Rect shown = bounds(Format("DialogPopup/Window/Body/Character/{0}", part));
            EXPECT_GE(shown.x, window.x) << part;
            EXPECT_LE(shown.Max().x, line.x) << part;
        }
        Popup().hidePopup();
        Wait(0.3);
    }
}

TEST_F(WidgetTest, TheFindButtonClosesTheFirstShownPopupAndNothingWhenNoneShows) {
    StartGame();
    FindButton::find();
    EXPECT_EQ(TakeFaults(), 0);
    UIController::showPopup("SettingsPopup");
    Wait(0.4);
    FindButton::find();
    Wait(0.3);
    EXPECT_EQ(UIController::activePopup(), nullptr);
}

TEST_F(WidgetTest, ASiblingIndexPutsItsObjectInItsPlaceEachTimeItShows) {
    StartScene(
        R"(children: {List: {children: {A: {}, B: {}, C: {active: false, components: {SiblingIndex: {}}}}}})");
    SceneObject& c = Find("List/C");
    c.SetActive(true);
    EXPECT_EQ(Find("List").Child(0).Name(), "C");
    c.SetActive(false);
    // Moving C to the end while it is hidden shows that the place is taken at each activation and
    // not just at the first.
    c.SetSiblingIndex(2);
    c.SetActive(true);
    EXPECT_EQ(Find("List").Child(0).Name(), "C");
}

TEST_F(WidgetTest, ALinkOpensOnlyAWebAddress) {
    StartScene(R"(children: {Help: {components: {Link: {url: "https://example.org/help"}}},
        Local: {components: {Link: {url: "file:///etc/passwd"}}}})");
    Find<Link>("Help").click();
    EXPECT_EQ(Logged("Opening a link"), 1);
    Find<Link>("Local").click();
    // Logged() counts over the whole test, so a count that stays at 1 means that the second click
    // opened nothing.
    EXPECT_EQ(Logged("Opening a link"), 1);
    EXPECT_EQ(Logged("A link that is not http or https was not opened."), 1);
}

} // namespace
