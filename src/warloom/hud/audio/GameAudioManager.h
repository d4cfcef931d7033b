#pragma once

#include "warloom/hud/audio/AudioManagerBase.h"
#include "warloom/hud/contracts/IGameAudioManager.h"

namespace Warloom {

/// The sound of a match. The sources of its entities and effects follow the effects volume, and pause while
/// the match's speed is 0.
class GameAudioManager final : public AudioManagerBase, public virtual IGameAudioManager {
public:
    static void Describe(Engine::Class<GameAudioManager>& type);

    void Init(IGameManager& gameMgr) override;

    using AudioManagerBase::PlaySFX;
    void PlaySFX(const IEntity& entity, Engine::AudioClip* clip, bool loop) override;
    void PlaySFX(const IEntity& entity, AudioClipFetcher& fetcher, bool loop) override;

private:
    void OnAudioDataUpdated() override;

    template <class Owner> void AddLocalSourceOf(Owner& owner);
    template <class Owner> void RemoveLocalSourceOf(Owner& owner);
    /// Entities that are cleared off the field go without a death event.
    void DropDestroyedSources();
    void HandleModifierUpdated();
    void HandleGameStateUpdatedGlobal(IGameManager& gameMgr);

    bool stopMusicOnGameEnd = true;

    std::vector<Ref<Engine::AudioSource>> localAudioSources;
};

} // namespace Warloom
