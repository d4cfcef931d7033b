#pragma once

#include "warloom/hud/contracts/IAudioManager.h"
#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

/// The sound of a match.
class IGameAudioManager : public virtual IAudioManager, public virtual IPreRunGameService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override { return typeid(IGameAudioManager); }

    using IAudioManager::PlaySFX;
    // These two play on the entity's own source.
    virtual void PlaySFX(const IEntity& entity, Engine::AudioClip* clip, bool loop = false) = 0;
    virtual void PlaySFX(const IEntity& entity, AudioClipFetcher& fetcher, bool loop = false) = 0;
};

} // namespace Warloom
