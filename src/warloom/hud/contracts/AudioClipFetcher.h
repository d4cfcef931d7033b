#pragma once

#include "engine/audio/AudioClip.h"
#include "warloom/match/time/GlobalTimeModifiedTimer.h"
#include "warloom/match/utilities/Fetcher.h"

namespace Warloom {

/// A sound of a component: clips to pick from, and how to play them. After each pick it deliberately yields
/// nothing for one to two seconds of the match's time. It cannot be copied or moved.
class AudioClipFetcher final : public Fetcher<Engine::AudioClip> {
public:
    static void Describe(Engine::Class<AudioClipFetcher>& type);

    // All three apply only when the pitch is not 0.
    float delay = 0; ///< Seconds.
    float pitch = 0;
    float volume = 0;

private:
    [[nodiscard]] bool CanFetch() const override { return !cooldown.IsActive(); }
    void OnPreFetch() override { cooldown.SetIsActive(true); }

    GlobalTimeModifiedTimer cooldown;
};

} // namespace Warloom
