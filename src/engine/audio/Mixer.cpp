/*
 * Holds the sources that have something to play and, on each update, first advances them all, then
 * drops the finished ones, and last picks the voices for the device. Time is kept apart from
 * hearing, so muted sources and those that win no voice still move on.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AppStatic.h"

#include <algorithm>

namespace Engine {

Mixer& Mixer::Current() {
    static AppStatic<Mixer> mixer;
    return *mixer;
}

void Mixer::Open(SoundDevice::Kind kind) {
    // The old device must go first: closing it clears the current OpenAL context, which would
    // otherwise be the new device's.
    device.reset();
    device = std::make_unique<SoundDevice>(kind);
}

std::uint64_t Mixer::Admit(AudioSource& source) {
    // The flag keeps a source from being listed twice, and so from being advanced twice per
    // update, however many playbacks it begins.
    if (!std::exchange(source.isInMixer, true)) {
        sources.emplace_back(&source);
    }
    // Ids start at 1, since the device marks a free channel with 0.
    return ++lastId;
}

void Mixer::Update(double seconds) {
    for (AudioSource* source : sources) {
        if (source) {
            source->Advance(seconds);
            source->isInMixer = !source->playbacks.empty();
        }
    }
    std::erase_if(sources, [](const AudioSource* source) { return !source || !source->isInMixer; });
    if (device) {
        ChooseVoices();
        device->Play(voices);
    }
}

void Mixer::ChooseVoices() {
    voices.clear();
    const AudioListener* listener = AudioListener::Current();
    for (const AudioSource* source : sources) {
        if (!source->paused && !source->mute && !IsMuted(source->group) && source->pitch > 0) {
            AddVoices(*source, listener);
        }
    }
    if (voices.size() > Audio::MaxVoices) {
        // Among equally near ones the older wins, so that a burst of taps cannot cut the music off.
        std::ranges::nth_element(voices, voices.begin() + Audio::MaxVoices, {},
                                 [](const Voice& voice) { return std::pair(voice.distance, voice.id); });
        voices.resize(Audio::MaxVoices);
    }
}

void Mixer::AddVoices(const AudioSource& source, const AudioListener* listener) {
    float gain = Clamp01(source.volume) * (listener ? Clamp01(listener->Volume()) : 1);
    Vector3 offset;
    if (source.spatial && listener) {
        const SceneObject& ear = listener->Object();
        // Undoes the listener's rotation, so that the offset is given in the listener's own axes.
        offset = glm::conjugate(ear.Rotation()) * (source.Object().Position() - ear.Position());
    }
    const float distance = Length(offset);
    // With distances 10 and 80, a source 45 away gets (80 - 45) / (80 - 10) = 0.5 of its gain. If
    // maxDistance is not above minDistance, the sound cuts to silence past minDistance and no
    // division by zero arises.
    if (distance > source.minDistance) {
        gain *=
            distance < source.maxDistance ? InverseLerp(source.maxDistance, source.minDistance, distance) : 0;
    }
    for (const AudioSource::Playback& playback : source.playbacks) {
        // Delayed and silent playbacks are left out here so that they take none of the limited
        // voices.
        if (playback.delay <= 0 && gain * playback.volumeScale > 0) {
            voices.push_back({playback.id, playback.clip, playback.position, gain * playback.volumeScale,
                              source.pitch, source.Loops(playback), offset, distance});
        }
    }
}

} // namespace Engine
