/*
 * Runs small helpers for layout, effects, sound and icons, each in a tiny scene written inline or
 * on bare objects. A test builds what it needs, calls a helper, lets frames or seconds pass with
 * Step or Wait, and then reads child counts, scales, activity or playback off the scene. The end
 * of an animation and the removal of a second singleton show only after that time has passed, so
 * the waits between the checks are part of what is tested.
 */
#include "engine/ui/Image.h"
#include "game/app/ShellTest.h"
#include "game/app/audio/AudioManager.h"
#include "game/app/util/Singleton.h"
#include "game/app/util/Tools.h"
#include "game/app/widgets/SourceResource.h"
#include "game/app/widgets/SourcesIconsHelper.h"

namespace {

using namespace Game;
using ShellHelperTest = Testing::ShellTest;

TEST_F(ShellHelperTest, AListCountsGapsForAllChildrenButHeightsOnlyForPlainActiveOnes) {
    StartScene(R"(children: {List: {rect: {}, column: {spacing: 10}, children: {
        A: {rect: {size: 100}}, B: {rect: {size: 200}, active: false}, C: {rect: {size: 400}, layout: {}}}}})");
    Tools::changeVerticalContentHeight(Find("List"), 5);
    // A's 100, three gaps of 10 and the extra 5 make 135; B is inactive and C has a layout, so
    // their 200 and 400 stay out although their gaps count.
    EXPECT_EQ(Find<Engine::RectTransform>("List").Height(), 135);
}

TEST_F(ShellHelperTest, AFlyingItemPulsesItsTargetAndLeavesNothingBehind) {
    StartScene(R"(children: {Ui: {rect: fill, canvas: {}, children: {
        Item: {rect: {}, image: {}}, Target: {rect: {pos: 300}, image: {}}}}})");
    Tools::flyItem(Find("Ui/Item"), Find<Engine::Image>("Ui/Target"));
    Wait(0.6);
    EXPECT_EQ(Find("Ui/Item").ChildCount(), 0);
    // The flight adds a third child beside Item and Target, which is gone again 2.1 seconds after
    // the start.
    EXPECT_EQ(Find("Ui").ChildCount(), 3);
    Wait(1.5);
    EXPECT_EQ(Find("Ui").ChildCount(), 2);
}

TEST_F(ShellHelperTest, ShufflesReorderAndLoseNothing) {
    const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector inPlace = sorted;
    for (const std::vector<int>& shuffled : {Tools::Shuffle(inPlace), ShuffleExtensions::Shuffle(sorted)}) {
        // With eight elements, an even shuffle returns the sorted order once in 8! = 40,320 runs.
        EXPECT_NE(shuffled, sorted);
        EXPECT_TRUE(std::ranges::is_permutation(shuffled, sorted));
    }
}

struct Lonely final : Singleton<Lonely> {};

TEST_F(ShellHelperTest, ASecondSingletonDestroysItself) {
    EXPECT_EQ(Lonely::Instance(), nullptr);
    const Lonely& first = Engine::CreateObject("First").AddComponent<Lonely>();
    // A Ref turns false when its target is destroyed, so it can still be asked after the step.
    const Ref second = &Engine::CreateObject("Second").AddComponent<Lonely>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Lonely::Instance(), &first);
}

TEST_F(ShellHelperTest, TheAudioManagerPlaysOneMusicAcrossScenes) {
    // Each music list below has one entry, and music must still play with 7 stored here.
    Stored().SetInt("USER_GROUP_MUSIC", 7);
    StartScene(R"(children: {Audio: {
        components: {AudioSource: {}, AudioManager: {MusicSource: "@.", EffectSource: "@.", FallNetSound: tap.wav,
                                                     musicMenu: ["@./Menu"], musicGameplay: ["@./Game"]}},
        children: {Menu: {components: {AudioSource: {clip: music_menu.wav}}},
                   Game: {components: {AudioSource: {clip: music_battle.wav}}}}}})");
    AudioManager::instance->PlayMusic(0);
    LoadScene("empty");
    AudioManager::instance->PlayMusic(1);
    EXPECT_FALSE(Find<Engine::AudioSource>("Audio/Menu").IsPlaying());
    EXPECT_TRUE(Find<Engine::AudioSource>("Audio/Game").IsPlaying());

    // The scene gives a clip to FallNetSound alone, so effect 20 must leave the shared source
    // silent.
    AudioManager::instance->PlaySoundEffect(SoundEffects{20});
    EXPECT_FALSE(Find<Engine::AudioSource>("Audio").IsPlaying());
    AudioManager::instance->PlaySoundEffect(SoundEffects::FallInNetFire);
    EXPECT_TRUE(Find<Engine::AudioSource>("Audio").IsPlaying());
}

TEST_F(ShellHelperTest, ASourceIconPopsUpForAMomentOnlyForKindsThatHaveOne) {
    StartScene(R"(children: {Sources: {components: {SourcesIconsHelper: {}},
        children: {Wood: {}, Cloth: {}, Food: {}, Dairy: {}, Rock: {}, Paper: {}}}})");
    Step();
    SceneObject& sources = Find("Sources");
    const auto shown = [&] {
        std::string names;
        for (int i = 0; i < sources.ChildCount(); ++i) {
            names += sources.Child(i).IsActiveSelf() ? sources.Child(i).Name() + " " : "";
        }
        return names;
    };
    EXPECT_EQ(shown(), "") << "It starts with every icon hidden";
    // The calls below go through `instance`, so a wrong one ends the test here.
    ASSERT_EQ((*SourcesIconsHelper::instance).Get(), &Find<SourcesIconsHelper>("Sources"));

    SourcesIconsHelper::instance->show(ItemType::Milk);
    SourcesIconsHelper::instance->show(ItemType::Ore);
    EXPECT_EQ(shown(), "Dairy ") << "A kind whose source is not on this panel shows nothing";
    // The icon starts at half size and grows to full size within 0.5 seconds.
    EXPECT_EQ(Find("Sources/Dairy").LocalScale(), Vector3(0.5F));
    Wait(0.5);
    EXPECT_EQ(Find("Sources/Dairy").LocalScale(), Vector3(1));
    Wait(2);
    EXPECT_EQ(shown(), "");
}

TEST_F(ShellHelperTest, AMaterialThatIsThereFlashesRedForAMoment) {
    StartScene(R"(children: {Ui: {rect: fill, canvas: {}, children: {
        Wood: {rect: {}, components: {SourceResource: {redBg: "@./Red"}}, children: {
            Red: {rect: {}, image: {color: [1, 0, 0, 0]}, active: false}}}}}})");
    auto& wood = Find<SourceResource>("Ui/Wood");
    const SceneObject& red = Find("Ui/Wood/Red");
    wood.animRed();
    EXPECT_FALSE(red.IsActiveSelf()) << "Nothing flashes for a material that is not shown";

    wood.updateView(true);
    wood.animRed();
    // By now the alpha has risen from 0 to about 1; 1.4 seconds after the call the object is off
    // again.
    Wait(0.4);
    EXPECT_TRUE(red.IsActiveSelf());
    EXPECT_NEAR(red.GetComponent<Engine::Image>()->GetColor().a, 1, 0.01F);
    Wait(1);
    EXPECT_FALSE(red.IsActiveSelf());
    wood.updateView(false);
    EXPECT_FALSE(wood.Object().IsActiveSelf());
}

} // namespace
