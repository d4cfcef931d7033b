#pragma once

#include "engine/audio/SoundDevice.h"

#include <array>

namespace Engine {

class AudioListener;
class AudioSource;

/// Keeps the time of the sources that play, and tells the device, if there is one, which of them are heard.
/// Private to this folder.
class Mixer {
public:
    [[nodiscard]] static Mixer& Current();

    /// Replaces the device. Throws std::runtime_error, and is then without one.
    void Open(SoundDevice::Kind kind);
    [[nodiscard]] SoundDevice* Device() const { return device.get(); }

    [[nodiscard]] bool IsMuted(AudioGroup group) const { return muted[static_cast<std::size_t>(group)]; }
    void SetMuted(AudioGroup group, bool value) { muted[static_cast<std::size_t>(group)] = value; }

    /// Looks after the source until it has nothing left to play. Answers an id for its new playback.
    std::uint64_t Admit(AudioSource& source);
    void Update(double seconds);

private:
    void ChooseVoices();
    void AddVoices(const AudioSource& source, const AudioListener* listener);

    std::unique_ptr<SoundDevice> device;
    std::vector<Ref<AudioSource>> sources;
    std::vector<Voice> voices;
    std::array<bool, 2> muted{};
    std::uint64_t lastId = 0;
};

} // namespace Engine
