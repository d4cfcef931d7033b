#pragma once

#include "warloom/Forward.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Warloom {

class AudioClipFetcher;

struct AudioData {
    float SFXVolume = 1;
    float musicVolume = 1;
};

/// A playlist, sound effects, and a volume for each. Playing no clip does nothing.
class IAudioManager : public virtual ISceneComponent {
public:
    [[nodiscard]] virtual bool IsMusicActive() const = 0;
    [[nodiscard]] virtual AudioData Data() const = 0;

    virtual void OnMusicVolumeSliderUpdated() = 0;
    virtual void OnSFXVolumeSliderUpdated() = 0;
    /// Both clamp to 0..1.
    virtual void UpdateMusicVolume(float volume) = 0;
    virtual void UpdateSFXVolume(float volume) = 0;

    virtual void PlayMusic() = 0;
    virtual void PlayNextMusicTrack() = 0;
    virtual void PlayPreviousMusicTrack() = 0;
    virtual void StopMusic() = 0;

    // These two play on the global source, whatever the entity; it may be null.
    virtual void PlaySFX(AudioClipFetcher& fetcher, const IEntity* source, bool loop = false) = 0;
    virtual void PlaySFX(Engine::AudioClip* clip, const IEntity* source, bool loop = false) = 0;
    /// Replaces what the source plays. Stays silent when a source close by plays the same clip.
    virtual void PlaySFX(Engine::AudioSource* source, Engine::AudioClip* clip, bool loop = false,
                         float delay = 0, float pitch = 1, float volume = 1) = 0;
    /// The only form that uses the fetcher's delay, pitch and volume.
    virtual void PlaySFX(Engine::AudioSource* source, AudioClipFetcher& fetcher, bool loop = false) = 0;

    /// Stops the global source.
    virtual void StopSFX() = 0;
    virtual void StopSFX(Engine::AudioSource* source) = 0;
};

} // namespace Warloom
