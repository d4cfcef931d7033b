#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

#include <span>

namespace Engine {

/// One sound as it should be heard now.
struct Voice {
    std::uint64_t id = 0; ///< The same from frame to frame while it is the same playback; never 0.
    AudioClip* clip = nullptr;
    double position = 0; ///< Seconds into the clip; read only when the voice was not heard a frame ago.
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    Vector3 offset;     ///< From the listener, in its axes; zero for a sound that has no place.
    float distance = 0; ///< The length of `offset`.
};

/// The loudspeaker, or memory in its place. Private to this folder; there can be only one at a time.
class SoundDevice {
public:
    enum class Kind { loudspeaker, loopback };

    /// Throws std::runtime_error when there is no such device.
    explicit SoundDevice(Kind kind);
    ~SoundDevice();

    /// Starts, adjusts and stops channels so that these voices, at most Audio::MaxVoices, are what is heard.
    void Play(std::span<const Voice> voices);
    /// Empty for a loudspeaker.
    [[nodiscard]] std::vector<Vector2> Render(int sampleCount);

private:
    struct State;

    std::unique_ptr<State> state;
};

} // namespace Engine
