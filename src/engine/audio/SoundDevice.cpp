#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#ifdef WARLOOM_SOUND_CARD_ERRORS
#include <alsa/error.h>
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <unordered_map>

namespace Engine {

namespace {

/// The device runs a little behind the frames, so a sound that ends this close to its end is left to ring
/// out.
constexpr float TailSeconds = 0.1F;

struct Channel {
    ALuint source = 0;
    std::uint64_t voice = 0; ///< 0 when free.
    float length = 0;        ///< Of its clip, in seconds.
    bool loop = false;

    [[nodiscard]] bool IsSounding() const {
        ALint playState = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &playState);
        return playState == AL_PLAYING;
    }

    void Adjust(const Voice& wanted) {
        loop = wanted.loop;
        alSourcef(source, AL_GAIN, wanted.gain);
        alSourcef(source, AL_PITCH, wanted.pitch);
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        // The library's listener looks along -z.
        alSource3f(source, AL_POSITION, wanted.offset.x, wanted.offset.y, -wanted.offset.z);
    }

    void Start(const Voice& wanted, ALuint buffer) {
        voice = wanted.id;
        length = wanted.clip->Length();
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(wanted.position));
        Adjust(wanted);
        alSourcePlay(source);
    }

    void Release() {
        voice = 0;
        float position = 0;
        alGetSourcef(source, AL_SEC_OFFSET, &position);
        if (loop || length - position > TailSeconds) {
            alSourceStop(source);
        }
    }
};

#ifdef WARLOOM_SOUND_CARD_ERRORS
void IgnoreSoundCardError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                          const char* /*format*/, ...) {}
#endif

/// Where no device can be opened, the libraries would each write lines of their own to the terminal (eight
/// and more without a sound card), and the app says what matters in one line instead. A setting of the user's
/// own for the sound library's log stands.
void SilenceLibraries() {
#ifdef WARLOOM_SOUND_CARD_ERRORS
    snd_lib_error_set_handler(IgnoreSoundCardError);
#endif
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

void CloseContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

} // namespace

struct SoundDevice::State {
    Kind kind = Kind::loudspeaker;
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, &alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&CloseContext)> context{nullptr, &CloseContext};
    std::array<Channel, Audio::MaxVoices> channels;
    std::unordered_map<Ref<AudioClip>, ALuint> buffers;

    ALuint BufferOf(AudioClip& clip) {
        ALuint& buffer = buffers[&clip];
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            const std::span samples(clip.Samples());
            alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                         static_cast<ALsizei>(samples.size_bytes()), clip.SampleRate());
        }
        return buffer;
    }

    /// Cuts a tail short only when it must.
    Channel& FreeChannel() {
        const auto silent = std::ranges::find_if(
            channels, [](const Channel& channel) { return channel.voice == 0 && !channel.IsSounding(); });
        return silent != channels.end() ? *silent : *std::ranges::find(channels, 0U, &Channel::voice);
    }
};

SoundDevice::SoundDevice(Kind kind) : state(std::make_unique<State>()) {
    state->kind = kind;
    SilenceLibraries();
    state->device.reset(kind == Kind::loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    // The limiter keeps the sum of many shots from clipping.
    std::vector<ALCint> settings{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (kind == Kind::loopback) {
        settings.insert(settings.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, Audio::LoopbackRate});
    }
    settings.push_back(0);
    if (state->device) {
        state->context.reset(alcCreateContext(state->device.get(), settings.data()));
    }
    if (!state->context || !alcMakeContextCurrent(state->context.get())) {
        throw std::runtime_error("No sound device could be opened");
    }
    alDistanceModel(AL_NONE);
    for (Channel& channel : state->channels) {
        alGenSources(1, &channel.source);
    }
}

SoundDevice::~SoundDevice() {
    for (const Channel& channel : state->channels) {
        alDeleteSources(1, &channel.source);
    }
    for (const auto& [clip, buffer] : state->buffers) {
        alDeleteBuffers(1, &buffer);
    }
}

void SoundDevice::Play(std::span<const Voice> voices) {
    for (Channel& channel : state->channels) {
        if (channel.voice != 0 && std::ranges::find(voices, channel.voice, &Voice::id) == voices.end()) {
            channel.Release();
        }
    }
    for (const Voice& voice : voices) {
        const auto channel = std::ranges::find(state->channels, voice.id, &Channel::voice);
        if (channel != state->channels.end()) {
            channel->Adjust(voice);
        } else {
            state->FreeChannel().Start(voice, state->BufferOf(*voice.clip));
        }
    }
}

std::vector<Vector2> SoundDevice::Render(int sampleCount) {
    if (state->kind != Kind::loopback || sampleCount <= 0) {
        return {};
    }
    std::vector<Vector2> samples(static_cast<std::size_t>(sampleCount));
    alcRenderSamplesSOFT(state->device.get(), samples.data(), sampleCount);
    return samples;
}

} // namespace Engine
