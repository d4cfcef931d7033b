/*
 * Forwards the calls of the Audio namespace to the current Mixer or its device, and hooks the
 * mixer's update into the sound phase of the frame.
 */
#include "engine/audio/Audio.h"

#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"

namespace Engine {

void Audio::SetMuted(AudioGroup group, bool muted) {
    Mixer::Current().SetMuted(group, muted);
}

bool Audio::IsMuted(AudioGroup group) {
    return Mixer::Current().IsMuted(group);
}

bool Audio::HasDevice() {
    return Mixer::Current().Device() != nullptr;
}

void Audio::OpenLoopback() {
    Mixer::Current().Open(SoundDevice::Kind::loopback);
}

std::vector<Vector2> Audio::RenderLoopback(double seconds) {
    SoundDevice* device = Mixer::Current().Device();
    return device ? device->Render(ToInt(seconds * LoopbackRate + 0.5)) : std::vector<Vector2>();
}

void RegisterAudioClasses(ClassRegistry& classes) {
    classes.Add<AudioListener, AudioSource>();
}

void InstallAudio(App& app) {
    if (app.Options().sound) {
        try {
            Mixer::Current().Open(SoundDevice::Kind::loudspeaker);
        } catch (const std::runtime_error& error) {
            // Mixer::Open holds no device once it has thrown, so the app goes on with HasDevice
            // answering false.
            Log::Warning(Format("{0}: running without sound", error.what()));
        }
    }
    // Added with or without a device: Update also moves playbacks on and drops finished ones, so
    // without it AudioSource::IsPlaying would stay true after a clip's end.
    app.On(Phase::sound, [] { Mixer::Current().Update(Time::RealDelta()); });
}

} // namespace Engine
