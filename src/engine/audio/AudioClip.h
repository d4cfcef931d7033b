#pragma once

#include "engine/content/Asset.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// A sound, decoded whole into memory.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view Folder = "sounds";
    /// A sound that is damaged or missing plays nothing: the game can go on without it.
    static constexpr bool MayBeMissing = true;
    /// Reads a mono or stereo WAV file. One that is damaged, cut short or empty is an error.
    static std::unique_ptr<AudioClip> Load(const std::string& bytes);

    /// The samples of the channels are interleaved.
    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate);

    /// In seconds, at pitch 1.
    [[nodiscard]] float Length() const { return length; }
    [[nodiscard]] const std::vector<std::int16_t>& Samples() const { return samples; }
    [[nodiscard]] int Channels() const { return channels; }
    [[nodiscard]] int SampleRate() const { return sampleRate; }

private:
    std::vector<std::int16_t> samples;
    int channels;
    int sampleRate;
    float length;
};

} // namespace Engine
