/*
 * Declares the part that audio managers share: a playlist driven by a routine, effects on any
 * source, and two volumes held within 0..1 once InitBase has run. A derived class calls InitBase
 * from its own start-up and overrides OnAudioDataUpdated to carry a changed volume to sources of
 * its own.
 */
#pragma once

#include "warloom/hud/contracts/AudioClipFetcher.h"
#include "warloom/hud/contracts/IAudioManager.h"

namespace Engine {
class Slider;
} // namespace Engine

namespace Warloom {

class ILoggingService;

/// The playlist, the effects and the two volumes, for a match or a lobby.
class AudioManagerBase : public virtual IAudioManager {
public:
    static void Describe(Engine::Class<AudioManagerBase>& type);

    // Tells whether the playlist routine runs, not whether the source is audible at this moment.
    [[nodiscard]] bool IsMusicActive() const override { return musicRoutine.IsRunning(); }
    [[nodiscard]] AudioData Data() const override { return {SFXVolume, musicVolume}; }

    void OnMusicVolumeSliderUpdated() override;
    void OnSFXVolumeSliderUpdated() override;
    void UpdateMusicVolume(float volume) override;
    void UpdateSFXVolume(float volume) override;

    void PlayMusic() override { StartMusic(MusicNextFetchType::fetcherType); }
    void PlayNextMusicTrack() override;
    void PlayPreviousMusicTrack() override;
    void StopMusic() override;

    // The default arguments belong to the interface and are not inherited by these overrides, so
    // calls made through this class must pass every argument.
    void PlaySFX(AudioClipFetcher& fetcher, const IEntity* source, bool loop) override;
    void PlaySFX(Engine::AudioClip* clip, const IEntity* source, bool loop) override;
    void PlaySFX(Engine::AudioSource* source, Engine::AudioClip* clip, bool loop, float delay, float pitch,
                 float volume) override;
    void PlaySFX(Engine::AudioSource* source, AudioClipFetcher& fetcher, bool loop) override;

    void StopSFX() override { StopSFX(globalSFXAudioSource); }
    void StopSFX(Engine::AudioSource* source) override;

protected:
    void InitBase(ILoggingService& loggingService);
    /// After every change of a volume.
    virtual void OnAudioDataUpdated() {}

private:
    // Chooses only the first track of a run; fetcherType leaves the choice to the fetcher's own
    // Fetch.
    enum class MusicNextFetchType { fetcherType = 0, next = 1, previous = 2 };

    void StartMusic(MusicNextFetchType firstPick);
    Routine PlayTracks(MusicNextFetchType firstPick);
    Engine::AudioClip* PickTrack(MusicNextFetchType pick);
    void ApplyVolume(float volume, Engine::AudioSource* source, Engine::Slider* slider);
    [[nodiscard]] bool IsPlayingNear(const Engine::AudioSource& source, Engine::AudioClip& clip);

    AudioClipFetcher music;
    bool playMusicOnStart = true;
    float musicVolume = 1;
    Ref<Engine::Slider> musicVolumeSlider;
    Ref<Engine::AudioSource> musicAudioSource;
    Ref<Engine::AudioSource> globalSFXAudioSource;
    float SFXVolume = 1;
    Ref<Engine::Slider> SFXVolumeSlider;
    bool muteSameSFXWithinRange = true;
    // Distance in world space, read only while muteSameSFXWithinRange is set.
    float sameSFXMuteRange = 2;

    RoutineHandle musicRoutine;
    /// The sources on which each clip was started and not stopped since.
    OrderedMap<Ref<Engine::AudioClip>, std::vector<Ref<Engine::AudioSource>>> sfxClipSources;
    // Empty until InitBase, which is why PlaySFX tests it before warning.
    Ref<ILoggingService> logger;
};

} // namespace Warloom
