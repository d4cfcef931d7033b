#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays clips at its object. It keeps real time by the frames, so it behaves the same with and without a
/// sound device and whether or not it wins a voice. Disabling it stops it, and a disabled one plays nothing.
class AudioSource final : public Component {
public:
    static void Describe(Class<AudioSource>& type);

    [[nodiscard]] AudioClip* Clip() const { return clip; }
    /// What is playing goes on; the next Play takes the new clip.
    void SetClip(AudioClip* value) { clip = value; }
    void SetLoop(bool value) { loop = value; }
    /// A factor on speed and frequency. At 0 or less the source stands still.
    [[nodiscard]] float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    /// 0..1
    [[nodiscard]] float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }
    [[nodiscard]] bool IsMuted() const { return mute; }
    void SetMuted(bool value) { mute = value; }
    [[nodiscard]] AudioGroup Group() const { return group; }
    void SetGroup(AudioGroup value) { group = value; }

    /// Starts the clip from its beginning, and ends a pause.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Plays a clip once, over whatever else the source plays.
    void PlayOneShot(AudioClip* shot, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop();
    /// Holds what is playing. Without anything playing it does nothing.
    void Pause() { paused = !playbacks.empty(); }
    void Resume() { paused = false; }
    /// True during a delay too, false during a pause.
    [[nodiscard]] bool IsPlaying() const { return !playbacks.empty() && !paused; }

private:
    friend class Mixer;

    struct Playback {
        std::uint64_t id = 0;
        Ref<AudioClip> clip;
        float volumeScale = 1;
        bool isOneShot = false;
        double delay = 0;      ///< Seconds until it is heard.
        double position = 0;   ///< Seconds into the clip.
        bool hasBegun = false; ///< The frame in which it was asked for does not count as played.
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Begin(Playback playback);
    void Advance(double seconds);
    [[nodiscard]] bool Loops(const Playback& playback) const { return loop && !playback.isOneShot; }

    Ref<AudioClip> clip;
    AudioGroup group = AudioGroup::effects;
    bool playOnEnable = false;
    bool loop = false;
    bool mute = false;
    float pitch = 1;
    float volume = 1;
    bool spatial = false;   ///< Heard from its place, rather than alike everywhere.
    float minDistance = 10; ///< A spatial source has its full volume up to here...
    float maxDistance = 80; ///< ...and fades evenly to silence here.

    std::vector<Playback> playbacks;
    bool paused = false;
    bool isInMixer = false;
};

} // namespace Engine
