/*
 * Plays generated tones and measures what comes out of the mixer, using a loopback device whose
 * samples the tests read themselves. Play sets up a source, and Listen steps the scene, renders
 * the same span of sound and reduces it to loudness, peak and frequency. The two tones differ in
 * pitch, so the frequency tells which of them is heard. Frame counts matter throughout, because
 * every Listen also moves the clips forward.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "support/AppTest.h"
#include "support/Wav.h"

#include <cmath>

namespace {

using namespace Engine;
using Testing::Wav;

struct Heard {
    Vector2 level; ///< The root of the mean square, left and right.
    float peak = 0;
    // Counted from the left channel alone.
    double frequency = 0;

    [[nodiscard]] float Loudness() const { return Length(level); }
};

class AudioTest : public Testing::AppTest {
protected:
    // Silence is tested against a small threshold rather than exact zero.
    static constexpr float Silent = 1e-4F;

    AudioTest() {
        Write("sounds/low.wav", Wav(400, 1));
        Write("sounds/high.wav", Wav(1500, 1));
    }

    void SetUp() override {
        StartScene("children: {Ear: {components: {AudioListener: {}}}}");
        Audio::OpenLoopback();
    }

    static AudioSource& AddSource(std::string_view fields) {
        auto& source = CreateObject("Source").AddComponent<AudioSource>();
        std::vector<std::string> mistakes;
        // Reads the fields as content is read, and collects the mistakes, so that a misspelt field
        // in a test fails here instead of being ignored.
        ContentReader(mistakes, {})
            .ReadFields(source.GetClass(), &source, ContentNode::Parse(std::string(fields), "test"));
        EXPECT_EQ(mistakes, std::vector<std::string>());
        return source;
    }

    static AudioSource& Play(std::string_view fields, Vector3 position = {}) {
        AudioSource& source = AddSource(fields);
        // Placed before Play, so that a spatial source starts from the right spot.
        source.Object().SetPosition(position);
        source.Play();
        return source;
    }

    /// Runs that many frames. The first is not measured, since the device fades every change in.
    Heard Listen(int frames = 6) {
        std::vector<Vector2> samples;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            const std::vector<Vector2> part = Audio::RenderLoopback(FrameSeconds);
            // For the first frame the range runs from end to end and adds nothing, so the default
            // of six frames measures five.
            samples.insert(samples.end(), frame == 0 ? part.end() : part.begin(), part.end());
        }
        Heard heard;
        const auto count = static_cast<float>(samples.size());
        // Starts at 1 because a crossing needs the sample before it. With a single frame nothing
        // is measured and the result stays zero.
        for (std::size_t i = 1; i < samples.size(); ++i) {
            heard.level += samples[i] * samples[i] / count;
            heard.peak = std::max({heard.peak, std::abs(samples[i].x), std::abs(samples[i].y)});
            // Each rise through zero counts as one cycle, divided by the time measured: 40 rises
            // in a tenth of a second give 400. A cycle cut off at either end shifts the result a
            // little, hence the tolerance in the tests.
            heard.frequency += samples[i - 1].x < 0 && samples[i].x >= 0 ? Audio::LoopbackRate / count : 0;
        }
        heard.level = glm::sqrt(heard.level);
        return heard;
    }
};

TEST_F(AudioTest, PitchAndEveryVolumeActOnWhatIsHeard) {
    EXPECT_LT(Listen().Loudness(), Silent);
    AudioSource& source = Play("{clip: low.wav, loop: true}");
    const Heard plain = Listen();
    EXPECT_GT(plain.Loudness(), 0.2F);
    EXPECT_NEAR(plain.frequency, 400, 10);

    source.SetPitch(2);
    EXPECT_NEAR(Listen().frequency, 800, 10);
    source.SetVolume(0.5F);
    EXPECT_NEAR(Listen().Loudness() / plain.Loudness(), 0.5F, 0.02F);
    AudioListener::Current()->SetVolume(0.5F);
    // The volumes multiply: 0.5 of the source times 0.5 of the listener is 0.25.
    EXPECT_NEAR(Listen(40).Loudness() / plain.Loudness(), 0.25F, 0.02F);
    source.SetMuted(true);
    EXPECT_LT(Listen().Loudness(), Silent);
    // Muting only silences the source; its clip keeps running.
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, APauseHoldsTheClipWhereItIs) {
    AudioSource& source = Play("{clip: low.wav}");
    Listen(15);
    source.Pause();
    // The pause outlasts the clip, so if time ran on there would be nothing left to hear after
    // Resume.
    EXPECT_LT(Listen(60).Loudness(), Silent);
    EXPECT_FALSE(source.IsPlaying());

    source.Resume();
    EXPECT_GT(Listen(14).Loudness(), 0.2F);
    // The clip ends within these frames, so their mixed result is not checked.
    Listen(4);
    EXPECT_LT(Listen().Loudness(), Silent);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, EffectsAndMusicAreMutedApart) {
    Play("{clip: low.wav, loop: true, group: music}");
    Play("{clip: high.wav, loop: true}");
    // The second source names no group and yet falls silent here, which shows that effects is the
    // default.
    Audio::SetMuted(AudioGroup::effects, true);
    EXPECT_NEAR(Listen().frequency, 400, 10);
    Audio::SetMuted(AudioGroup::music, true);
    EXPECT_LT(Listen().Loudness(), Silent);
    Audio::SetMuted(AudioGroup::effects, false);
    EXPECT_NEAR(Listen().frequency, 1500, 10);
}

TEST_F(AudioTest, ADelayedClipWaitsAndAOneShotSoundsMeanwhile) {
    AudioSource& source = AddSource("{clip: low.wav, loop: true}");
    source.PlayDelayed(2);
    source.PlayOneShot(&Content::Current().Load<AudioClip>("high.wav"));
    // The one-shot plays at once although the source's own clip is still waiting. The two
    // unchecked Listen calls below span the end of the one and the start of the other.
    EXPECT_NEAR(Listen(28).frequency, 1500, 10);
    Listen(4);
    EXPECT_LT(Listen(26).Loudness(), Silent);
    Listen(4);
    EXPECT_NEAR(Listen().frequency, 400, 10);
}

TEST_F(AudioTest, ASourceThatIsSwitchedOffOrDestroyedFallsSilent) {
    AudioSource& source = Play("{clip: low.wav, loop: true}");
    Listen();
    source.Object().SetActive(false);
    // Play on an inactive object makes no sound.
    source.Play();
    EXPECT_LT(Listen().Loudness(), Silent);

    source.Object().SetActive(true);
    source.Play();
    EXPECT_GT(Listen().Loudness(), 0.2F);
    DestroyNow(&source.Object());
    EXPECT_LT(Listen().Loudness(), Silent);
}

TEST_F(AudioTest, ASpatialSourceIsHeardFromItsSideAndFadesWithDistance) {
    AudioSource& source =
        Play("{clip: low.wav, loop: true, spatial: true, minDistance: 10, maxDistance: 30}", {10, 0, 0});
    const Heard near = Listen();
    // The source is on the listener's right, and y is the right channel.
    EXPECT_GT(near.level.y, 2 * near.level.x);
    source.Object().SetPosition({20, 0, 0});
    // Full volume reaches to the minimum distance of 10; at 20 the loudness is 10 / 20, or half.
    EXPECT_NEAR(Listen().Loudness() / near.Loudness(), 0.5F, 0.02F);

    // With the listener turned round, the same source is on its left.
    Find("Ear").SetEulerAngles({0, 180, 0});
    const Heard turned = Listen();
    EXPECT_GT(turned.level.x, 2 * turned.level.y);
    // Just beyond the maximum distance the sound is cut off, rather than being about a third as
    // loud.
    source.Object().SetPosition({31, 0, 0});
    EXPECT_LT(Listen().Loudness(), Silent);
}

TEST_F(AudioTest, TheNearestWinTheVoicesAndTheirSumDoesNotClip) {
    for (int i = 0; i < 200; ++i) {
        Play("{clip: low.wav, loop: true, spatial: true}", {0, 0, 9});
    }
    // Lets the low tones take the voices first, so the nearer high ones have to win them over.
    Listen();
    for (int i = 0; i < Audio::MaxVoices; ++i) {
        Play("{clip: high.wav, spatial: true}", {0, 0, 8});
    }
    const Heard crowd = Listen(20);
    EXPECT_NEAR(crowd.frequency, 1500, 10);
    EXPECT_LT(crowd.peak, 1.001F);
    // The high tones do not loop. Once they have ended, the low ones must be heard again.
    Listen(14);
    EXPECT_NEAR(Listen().frequency, 400, 10);
}

TEST_F(AudioTest, WithoutADeviceSourcesKeepTimeInSilence) {
    // Drops the loopback device that SetUp opened.
    Restart();
    EXPECT_FALSE(Audio::HasDevice());
    const AudioSource& source = Play("{clip: low.wav, pitch: 2}");
    // At double pitch the one-second clip lasts half a second, which falls between the 14th and
    // the 17th frame.
    Step(14);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(Audio::RenderLoopback(1).empty());
    Step(3);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ADamagedFileIsAnErrorThatNamesIt) {
    const std::string sound = Wav(400, 0.5, 2);
    EXPECT_FLOAT_EQ(AudioClip::Load(sound)->Length(), 0.5F);

    std::string noRate = sound;
    // Bytes 24 to 27 of a plain WAV header hold the sample rate, which becomes zero here.
    noRate.replace(24, 4, 4, '\0');
    int number = 0;
    // Covers an empty file, plain text, a header cut short, half the data, no rate and no length,
    // and ends with a file whose third argument is 6.
    for (const std::string& bytes :
         {std::string(), std::string("not a sound at all"), sound.substr(0, 30),
          sound.substr(0, sound.size() / 2), noRate, Wav(400, 0), Wav(400, 0.1, 6)}) {
        const std::string name = Format("damaged{0}.wav", number++);
        Write("sounds/" + name, bytes);
        try {
            (void)Content::Current().Load<AudioClip>(name);
            // Reached only if loading did not throw.
            ADD_FAILURE() << name << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
}

} // namespace
