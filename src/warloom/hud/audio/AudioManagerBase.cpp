/*
 * Runs the playlist as a routine and plays effects on given sources, with one volume for each.
 * InitBase takes the logger, may start the music and pushes both volumes out to sources and
 * sliders. Every form of PlaySFX ends in the one that takes a source and a clip, which stops the
 * source, checks for the same clip close by and then starts it. That check relies on
 * sfxClipSources, which PlaySFX fills and StopSFX and IsPlayingNear thin out.
 */
#include "warloom/hud/audio/AudioManagerBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "warloom/match/contracts/ILoggingService.h"

namespace Warloom {

using Engine::AudioClip;
using Engine::AudioSource;

void AudioManagerBase::Describe(Engine::Class<AudioManagerBase>& type) {
    using Self = AudioManagerBase;
    type.Base<Engine::Component>();
    type.Field("music", &Self::music);
    type.Field("playMusicOnStart", &Self::playMusicOnStart);
    type.Field("musicVolume", &Self::musicVolume);
    type.Field("musicVolumeSlider", &Self::musicVolumeSlider);
    type.Field("musicAudioSource", &Self::musicAudioSource);
    type.Field("globalSFXAudioSource", &Self::globalSFXAudioSource);
    type.Field("SFXVolume", &Self::SFXVolume);
    type.Field("SFXVolumeSlider", &Self::SFXVolumeSlider);
    type.Field("muteSameSFXWithinRange", &Self::muteSameSFXWithinRange);
    type.Field("sameSFXMuteRange", &Self::sameSFXMuteRange);
    type.Action("OnMusicVolumeSliderUpdated", &Self::OnMusicVolumeSliderUpdated);
    type.Action("OnSFXVolumeSliderUpdated", &Self::OnSFXVolumeSliderUpdated);
    type.Action("PlayMusic", &Self::PlayMusic);
    type.Action("PlayNextMusicTrack", &Self::PlayNextMusicTrack);
    type.Action("PlayPreviousMusicTrack", &Self::PlayPreviousMusicTrack);
    type.Action("StopMusic", &Self::StopMusic);
}

void AudioManagerBase::InitBase(ILoggingService& loggingService) {
    logger = &loggingService;
    // A missing source is only a warning: StartMusic does nothing without the music source, and
    // effects without a source are skipped.
    logger->RequireValid(globalSFXAudioSource,
                         Format("[{0}] 'Global SFX Audio Source' hasn't been assigned!", ClassName()), this,
                         LoggingType::warning);
    if (logger->RequireValid(musicAudioSource,
                             Format("[{0}] 'Music Audio Source' hasn't been assigned!", ClassName()), this,
                             LoggingType::warning)) {
        musicAudioSource->SetGroup(Engine::AudioGroup::music);
    }
    if (playMusicOnStart) {
        PlayMusic();
    }
    // Sends the described field values through the clamp. Both calls reach OnAudioDataUpdated, so
    // a derived class must be ready for that hook before it calls InitBase.
    UpdateSFXVolume(SFXVolume);
    UpdateMusicVolume(musicVolume);
}

void AudioManagerBase::OnMusicVolumeSliderUpdated() {
    if (musicVolumeSlider) {
        UpdateMusicVolume(musicVolumeSlider->Value());
    }
}

void AudioManagerBase::OnSFXVolumeSliderUpdated() {
    if (SFXVolumeSlider) {
        UpdateSFXVolume(SFXVolumeSlider->Value());
    }
}

void AudioManagerBase::UpdateMusicVolume(float volume) {
    musicVolume = Engine::Clamp01(volume);
    ApplyVolume(musicVolume, musicAudioSource, musicVolumeSlider);
}

void AudioManagerBase::UpdateSFXVolume(float volume) {
    SFXVolume = Engine::Clamp01(volume);
    ApplyVolume(SFXVolume, globalSFXAudioSource, SFXVolumeSlider);
}

void AudioManagerBase::ApplyVolume(float volume, AudioSource* source, Engine::Slider* slider) {
    if (source) {
        source->SetVolume(volume);
    }
    if (slider) {
        slider->SetValue(volume);
    }
    OnAudioDataUpdated();
}

void AudioManagerBase::PlayNextMusicTrack() {
    // StartMusic does nothing while a routine runs, so the current track has to be stopped first.
    StopMusic();
    StartMusic(MusicNextFetchType::next);
}

void AudioManagerBase::PlayPreviousMusicTrack() {
    StopMusic();
    StartMusic(MusicNextFetchType::previous);
}

void AudioManagerBase::StartMusic(MusicNextFetchType firstPick) {
    if (!IsMusicActive() && musicAudioSource) {
        musicRoutine = StartRoutine(PlayTracks(firstPick));
    }
}

void AudioManagerBase::StopMusic() {
    if (IsMusicActive()) {
        musicRoutine.Stop();
        musicAudioSource->Stop();
    }
}

// A pick during the playlist's cooldown yields nothing, which deliberately ends the music.
Routine AudioManagerBase::PlayTracks(MusicNextFetchType firstPick) {
    // Only the first track follows the requested direction; later ones come from the plain Fetch.
    // When a pick yields nothing the routine ends, and IsMusicActive turns false. A track shorter
    // than the fetcher's cooldown is therefore the last one.
    for (AudioClip* track = PickTrack(firstPick); track; track = music.Fetch()) {
        musicAudioSource->SetClip(track);
        musicAudioSource->Play();
        co_await Engine::Seconds(track->Length());
    }
}

AudioClip* AudioManagerBase::PickTrack(MusicNextFetchType pick) {
    if (pick == MusicNextFetchType::fetcherType) {
        return music.Fetch();
    }
    return pick == MusicNextFetchType::next ? music.FetchNext() : music.FetchPrevious();
}

void AudioManagerBase::PlaySFX(AudioClipFetcher& fetcher, const IEntity* source, bool loop) {
    PlaySFX(fetcher.Fetch(), source, loop);
}

void AudioManagerBase::PlaySFX(AudioClip* clip, const IEntity* /*source*/, bool loop) {
    PlaySFX(globalSFXAudioSource, clip, loop, 0, 1, 1);
}

void AudioManagerBase::PlaySFX(AudioSource* source, AudioClipFetcher& fetcher, bool loop) {
    // A pitch of 0 switches off all three settings. With delay 2, volume 0.5 and pitch 0 the clip
    // starts at once at the full effects volume; with pitch 1 it starts after 2 seconds at half of
    // it.
    if (fetcher.pitch != 0) {
        PlaySFX(source, fetcher.Fetch(), loop, fetcher.delay, fetcher.pitch, fetcher.volume);
    } else {
        PlaySFX(source, fetcher.Fetch(), loop, 0, 1, 1);
    }
}

void AudioManagerBase::PlaySFX(AudioSource* source, AudioClip* clip, bool loop, float delay, float pitch,
                               float volume) {
    // Returns before StopSFX, so a fetcher in its cooldown does not cut off what the source is
    // playing.
    if (!clip) {
        return;
    }
    if (!Engine::Exists(source)) {
        // Effects may be asked for before InitBase has set the logger.
        if (logger) {
            logger->LogWarning("[AudioManager] AudioSource is missing, can not play the audio clip.", this);
        }
        return;
    }
    // Must precede the check below: a source replaying its own clip would otherwise find itself at
    // distance 0 and be muted. It also means that a muted request still ends the source's earlier
    // sound.
    StopSFX(source);
    if (muteSameSFXWithinRange) {
        if (IsPlayingNear(*source, *clip)) {
            return;
        }
        sfxClipSources[clip].emplace_back(source);
    }
    source->SetClip(clip);
    source->SetLoop(loop);
    source->SetPitch(pitch);
    source->SetVolume(SFXVolume * volume);
    source->PlayDelayed(delay);
}

bool AudioManagerBase::IsPlayingNear(const AudioSource& source, AudioClip& clip) {
    std::vector<Ref<AudioSource>>& others = sfxClipSources[&clip];
    // Sources that are gone or have moved on to another clip are dropped here, since nothing else
    // clears them from this clip's list.
    std::erase_if(others, [&](const AudioSource* other) { return !other || other->Clip() != &clip; });
    const Vector3 position = source.Object().Position();
    return std::ranges::any_of(others, [&](const AudioSource* other) {
        // A source whose clip has run out stays listed, hence the test for playing. The range is
        // exclusive: at 2, a source 1.9 away mutes the new one, and one exactly 2 away does not.
        return other->IsPlaying() &&
               Engine::Distance(other->Object().Position(), position) < sameSFXMuteRange;
    });
}

void AudioManagerBase::StopSFX(AudioSource* source) {
    if (!Engine::Exists(source)) {
        return;
    }
    // The list is looked up by the clip the source still holds, so this has to run before a new
    // clip is set.
    if (auto* sources = sfxClipSources.Find(source->Clip())) {
        std::erase(*sources, Ref(source));
    }
    source->Stop();
}

} // namespace Warloom
