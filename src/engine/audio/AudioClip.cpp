/*
 * Turns the bytes of a WAV file into an AudioClip: SDL parses them, the checks refuse what the
 * sound device could not take, and the samples are converted to 16 bits with channels and rate
 * kept.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_audio.h>
#include <SDL_hints.h>

#include <cstring>

namespace Engine {

namespace {

std::vector<std::int16_t> ToSixteenBits(const SDL_AudioSpec& format, const Uint8* data, Uint32 size) {
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS,
                          format.channels, format.freq) < 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // SDL converts in place, so the buffer must hold the input times len_mult, which can exceed
    // the result. Adding 1 before halving rounds odd byte counts up: 3 bytes at a multiplier of 1
    // need 2 samples.
    std::vector<std::int16_t> samples(
        (std::size_t{size} * static_cast<std::size_t>(conversion.len_mult) + 1) / 2);
    std::memcpy(samples.data(), data, size);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&conversion) < 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // len_cvt counts the bytes of the result; the rest is working space that would otherwise be
    // played and lengthen the clip.
    samples.resize(static_cast<std::size_t>(conversion.len_cvt) / 2);
    return samples;
}

} // namespace

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& bytes) {
    // Left alone, the reader takes a file that was cut short for a shorter sound.
    SDL_SetHintWithPriority(SDL_HINT_WAVE_TRUNCATION, "strict", SDL_HINT_OVERRIDE);

    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE makes SDL close the reader, on failure too.
    if (!file || !SDL_LoadWAV_RW(file, SDL_TRUE, &format, &data, &size)) {
        throw std::runtime_error(std::string("is no readable WAV file: ") + SDL_GetError());
    }
    // Frees SDL's buffer on every way out, including the throws below.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, &SDL_FreeWAV);
    if (size == 0) {
        throw std::runtime_error("has no samples");
    }
    if (format.channels > 2) {
        throw std::runtime_error("has more than two channels: mix it down to mono or stereo");
    }
    return std::make_unique<AudioClip>(ToSixteenBits(format, data, size), format.channels, format.freq);
}

// The count covers all channels: 88200 samples in stereo at 44100 Hz last 1 second. It is read
// through this-> because the parameter of that name has been moved from.
AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
    : samples(std::move(samples)), channels(channels), sampleRate(sampleRate),
      length(static_cast<float>(static_cast<double>(this->samples.size()) / channels / sampleRate)) {}

} // namespace Engine
