/*
 * Drives the game's audio manager and checks which clip plays, how loud it is and where the
 * listener stands. The fixture writes three sound files before a test body runs, so that playlists
 * and direct clip loads have something to resolve. Tests then set up a match or a fetcher from
 * configuration text, move time on with Wait or Step, and read the result from a source or from
 * the samples of the loopback device. Loudness is mostly judged as a ratio to a first reading, so
 * the device must be open before that reading is taken.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "support/Wav.h"
#include "warloom/PlayerTest.h"
#include "warloom/hud/contracts/AudioClipFetcher.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/match/contracts/ITimeModifier.h"

namespace Testing {
namespace {

using Engine::AudioSource;

// The names match the files the fixture writes, and inOrder makes the next track predictable
// enough to name in a test.
constexpr std::string_view Playlist =
    "GameAudioManager: {music: {fetchType: inOrder, items: [a.wav, b.wav, c.wav]}}";

class MatchAudioTest : public PlayerTest {
protected:
    MatchAudioTest() {
        // The playlist test moves on by one track for each wait of 3, so a change to these clips
        // changes its timing too.
        for (const char* name : {"a", "b", "c"}) {
            Write(Format("sounds/{0}.wav", name), Wav(400, 3));
        }
    }

    IGameAudioManager& Sound() { return Service<IGameAudioManager>(); }
    static Engine::AudioClip* Clip(std::string_view name) {
        return &Engine::Content::Current().Load<Engine::AudioClip>(name);
    }
    /// Empty when it is not playing.
    static std::string Playing(const AudioSource& source) {
        return source.IsPlaying() ? source.Clip()->AssetName() : "";
    }
    std::string Track() { return Playing(Find<AudioSource>("Match/Music")); }
    // The reference points into the spawned unit and dies with that unit's object.
    AudioSource& SourceOfUnitAt(Vector3 position) {
        return *SpawnUnit("Dummy", Player, position)->AudioSourceComponent();
    }

    // Reads the fields by reflection from configuration text. A misspelt field ends up in mistakes
    // and fails the test here, instead of leaving a default that the caller would go on to
    // measure.
    static void Configure(AudioClipFetcher& fetcher, const std::string& fields) {
        std::vector<std::string> mistakes;
        Engine::ContentReader(mistakes, {})
            .ReadFields(Engine::ClassOf<AudioClipFetcher>(), &fetcher,
                        Engine::ContentNode::Parse(fields, "test"));
        EXPECT_TRUE(mistakes.empty());
    }

    /// The peak of what the loopback device gives once it has faded any change in.
    float Listen() {
        // The step lets a pending change of volume or state take effect. The first 0.1 is rendered
        // and thrown away, because a fade in it would distort the peak.
        Step();
        (void)Engine::Audio::RenderLoopback(0.1);
        // The maximum is taken by x and only x is returned, so this is the positive peak of one
        // channel.
        return std::ranges::max(Engine::Audio::RenderLoopback(0.02), {}, &Vector2::x).x;
    }
};

TEST_F(MatchAudioTest, ThePlaylistStartsWithItsSecondTrackAndGoesRoundUntilTheMatchEnds) {
    StartMatch(Playlist);
    // Starting at 1.5 puts the checks at 1.5, 4.5, 7.5 and 10.5, in the middle of a track and away
    // from the changeovers.
    Wait(1.5);
    for (const char* expected : {"b.wav", "c.wav", "a.wav", "b.wav"}) {
        EXPECT_EQ(Track(), expected);
        Wait(3);
    }
    Match().SetState(GameStateType::lost);
    // This is longer than the time between two tracks, so a playlist that went on would be heard.
    Wait(4);
    EXPECT_EQ(Track(), "");
    EXPECT_FALSE(Sound().IsMusicActive());
}

TEST_F(MatchAudioTest, ASkipWithinTheCooldownStopsTheMusic) {
    StartMatch(Playlist);
    // Both waits of 2.1 outlast the cooldown, so the first skip goes back from b to a and the
    // second forward to b. The third follows with no wait and silences the music instead of
    // reaching c.
    Wait(2.1);
    Sound().PlayPreviousMusicTrack();
    EXPECT_EQ(Track(), "a.wav");
    Wait(2.1);
    Sound().PlayNextMusicTrack();
    EXPECT_EQ(Track(), "b.wav");
    Sound().PlayNextMusicTrack();
    EXPECT_EQ(Track(), "");
    EXPECT_FALSE(Sound().IsMusicActive());
}

TEST_F(MatchAudioTest, AFetcherRestsForOneToTwoSecondsOfTheMatchsTime) {
    // At half speed a wait of 1.9 is 0.95 of match time, below the shortest rest of 1. With the
    // further 2.2 it is 2.05, above the longest rest of 2. The rounds repeat because a rest may
    // fall anywhere between.
    Service<ITimeModifier>().SetModifier(0.5F, false);
    AudioClipFetcher fetcher;
    Configure(fetcher, "{items: [a.wav]}");
    for (int pick = 0; pick < 5; ++pick) {
        EXPECT_NE(fetcher.Fetch(), nullptr);
        Wait(1.9);
        EXPECT_EQ(fetcher.Fetch(), nullptr);
        Wait(2.2);
    }
}

TEST_F(MatchAudioTest, AFetchersSettingsCountOnlyWithAPitch) {
    AudioSource& source = SourceOfUnitAt({});
    Sound().UpdateSFXVolume(0.5F);
    // With pitch 0 the source keeps pitch 1 and the fetcher's volume is ignored, leaving the
    // effects volume of 0.5. With pitch 2 both settings count, and the volume is 0.25 * 0.5 =
    // 0.125.
    for (const auto& [pitch, expected] : {std::pair(0, Vector2(1, 0.5F)), std::pair(2, Vector2(2, 0.125F))}) {
        AudioClipFetcher fetcher;
        Configure(fetcher, Format("{{items: [a.wav], volume: 0.25, pitch: {0}}}", pitch));
        Sound().PlaySFX(&source, fetcher);
        EXPECT_EQ(Vector2(source.Pitch(), source.Volume()), expected);
    }
}

TEST_F(MatchAudioTest, AClipIsNotDoubledCloseToWhereItPlays) {
    AudioSource& first = SourceOfUnitAt({0, 0, 0});
    AudioSource& near = SourceOfUnitAt({1.9F, 0, 0});
    AudioSource& far = SourceOfUnitAt({-2.1F, 0, 0});
    // The limit lies between 1.9 and 2.1 from the first source: the near one is refused and the
    // far one plays.
    for (AudioSource* source : {&first, &first, &near, &far}) {
        Sound().PlaySFX(source, Clip("a.wav"));
    }
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_FALSE(near.IsPlaying());
    EXPECT_TRUE(far.IsPlaying());

    // Once the first source has changed to b and the far one is destroyed, no a.wav is left
    // playing nearby, so the near source may start. The reference far must not be used after this.
    Sound().PlaySFX(&first, Clip("b.wav"));
    Engine::DestroyNow(&far.Object());
    Sound().PlaySFX(&near, Clip("a.wav"));
    EXPECT_EQ(Playing(near), "a.wav");
}

TEST_F(MatchAudioTest, VolumeAndAStandstillReachTheEntitiesThatAreLeft) {
    const Ref<IEntity> unit = SpawnUnit("Dummy", Player, {});
    SpawnUnit("Dummy", Player, {5, 0, 0})->Health()->Destroy2();
    Engine::Audio::OpenLoopback();
    Sound().PlaySFX(*unit, Clip("a.wav"), true);
    const float full = Listen();
    ASSERT_GT(full, 0.1F);
    Sound().UpdateSFXVolume(0.5F);
    EXPECT_NEAR(Listen() / full, 0.5F, 0.02F);

    Match().SetState(GameStateType::frozen);
    EXPECT_LT(Listen(), 0.001F);
    Sound().PlaySFX(Clip("b.wav"), unit);
    EXPECT_GT(Listen(), 0.1F) << "The global source is not paused";
    // The global clip has to end before the match resumes, or the last reading would mix it with
    // the unit's own sound.
    Sound().StopSFX();
    Match().SetState(GameStateType::running);
    EXPECT_NEAR(Listen() / full, 0.5F, 0.02F);
}

TEST_F(MatchAudioTest, TheMusicFollowsItsSliderAndItsOwnSwitch) {
    StartMatch(
        R"(GameAudioManager: {music: {items: [a.wav]}, musicVolume: 7, musicVolumeSlider: "@/Slider"})",
        R"(Slider: {rect: center, components: {Slider: {onChange: [{to: "@/Match", call: GameAudioManager.OnMusicVolumeSliderUpdated}]}}})");
    Engine::Audio::OpenLoopback();
    // With effects muted, the samples measured below come from the music.
    Engine::Audio::SetMuted(Engine::AudioGroup::effects, true);
    auto& slider = Find<Engine::Slider>("Slider");
    // The configured volume of 7 reaches the slider as 1, the top of its range.
    EXPECT_EQ(slider.Value(), 1);
    const float full = Listen();
    slider.SetValue(0.25F);
    EXPECT_NEAR(Listen() / full, 0.25F, 0.02F);
}

TEST_F(MatchAudioTest, MissingSourcesAreWarningsAndNothingMore) {
    StartMatch("GameAudioManager: {music: {items: [a.wav]}, globalSFXAudioSource: ~, musicAudioSource: ~}");
    Sound().UpdateSFXVolume(-1);
    Sound().UpdateMusicVolume(0.5F);
    Sound().PlaySFX(Clip("a.wav"), nullptr);
    Sound().StopSFX();
    Sound().PlayNextMusicTrack();
    // The -1 passed above is raised to 0, and both volumes are stored even though there is no
    // source to apply them to.
    EXPECT_EQ(Sound().Data().SFXVolume, 0);
    EXPECT_EQ(Sound().Data().musicVolume, 0.5F);
    EXPECT_EQ(Logged("Audio Source' hasn't been assigned!"), 2);
    EXPECT_EQ(Logged("AudioSource is missing"), 1);
}

TEST_F(MatchAudioTest, TheListenerStaysOnTheGroundAtTheCentreOfTheScreen) {
    StartMatch(R"(AudioListenerHandler: {audioListener: "@/Ear"})", "Ear: {components: {AudioListener: {}}}");
    EXPECT_TRUE(IsNear(Find("Ear").Position(), {-4.747F, 0.5F, -4.747F}));
    // The listener moves by exactly the point given: -4.747 + 20 = 15.253 and -4.747 + 10 = 5.253,
    // while its height stays 0.5.
    View().PanningHandler()->LookAt({20, 0, 10}, false);
    EXPECT_TRUE(IsNear(Find("Ear").Position(), {15.253F, 0.5F, 5.253F}));
}

} // namespace
} // namespace Testing
