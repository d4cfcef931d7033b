/*
 * Describes the fetcher's cooldown, delay, pitch and volume to the engine by name, on top of its
 * Fetcher base.
 */
#include "warloom/hud/contracts/AudioClipFetcher.h"

namespace Warloom {

void AudioClipFetcher::Describe(Engine::Class<AudioClipFetcher>& type) {
    type.Base<Fetcher>();
    type.Field("cooldown", &AudioClipFetcher::cooldown);
    type.Field("delay", &AudioClipFetcher::delay);
    type.Field("pitch", &AudioClipFetcher::pitch);
    type.Field("volume", &AudioClipFetcher::volume);
}

} // namespace Warloom
