/*
 * Keeps a list of playbacks for each source and moves them on in time. Play, PlayDelayed and
 * PlayOneShot go through Begin, which has the Mixer admit the source; from then on the Mixer calls
 * Advance once per update until the list is empty.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"

#include <cmath>

namespace Engine {

void AudioSource::Describe(Class<AudioSource>& type) {
    type.Base<Component>();
    type.Field("clip", &AudioSource::clip);
    type.Field("group", &AudioSource::group);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Field("loop", &AudioSource::loop);
    type.Field("mute", &AudioSource::mute);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("volume", &AudioSource::volume);
    type.Field("spatial", &AudioSource::spatial);
    type.Field("minDistance", &AudioSource::minDistance);
    type.Field("maxDistance", &AudioSource::maxDistance);
    type.Action("Play", &AudioSource::Play);
    type.Action("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::PlayDelayed(float seconds) {
    // One-shots play on, but the earlier main playback ends here even if Begin then refuses the
    // new one for want of a clip.
    std::erase_if(playbacks, [](const Playback& playback) { return !playback.isOneShot; });
    Begin({.clip = clip, .delay = std::max(seconds, 0.0F)});
}

void AudioSource::PlayOneShot(AudioClip* shot, float volumeScale) {
    Begin({.clip = shot, .volumeScale = volumeScale, .isOneShot = true});
}

void AudioSource::Stop() {
    playbacks.clear();
    paused = false;
}

void AudioSource::Begin(Playback playback) {
    // Its own enable hook may be still to come: a scene wakes from the top down.
    if (!playback.clip || !IsEnabled() || !Object().IsActive()) {
        return;
    }
    playback.id = Mixer::Current().Admit(*this);
    playbacks.push_back(playback);
    paused = false;
}

void AudioSource::Advance(double seconds) {
    if (paused) {
        return;
    }
    for (Playback& playback : playbacks) {
        // The first call counts as 0 seconds. After it, a delay of 0.25 with 1 second elapsed
        // waits 0.25 and moves the position by 0.75 times the pitch, so no time is lost where the
        // delay ends.
        const double elapsed = std::exchange(playback.hasBegun, true) ? seconds : 0;
        const double waited = std::min(playback.delay, elapsed);
        playback.delay -= waited;
        playback.position += (elapsed - waited) * std::max(pitch, 0.0F);
        if (playback.clip && Loops(playback)) {
            // Keeps the overshoot: 2.5 seconds into a clip of 2 becomes 0.5, not 0.
            playback.position = std::fmod(playback.position, playback.clip->Length());
        }
    }
    std::erase_if(playbacks, [](const Playback& playback) {
        // Negated so that NaN, which fmod yields for a clip of length 0, is dropped too; with a
        // plain >= such a loop would never end.
        return !playback.clip || !(playback.position < playback.clip->Length());
    });
}

} // namespace Engine
