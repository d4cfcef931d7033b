/*
 * Extends the shared audio manager to the sources that entities and effect objects carry. Global
 * events add a source to localAudioSources when its owner appears and remove it when the owner
 * dies or is destroyed. Volume changes and changes of the match's speed then walk that list, and
 * the end of the match can stop the music.
 */
#include "warloom/hud/audio/GameAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "warloom/entities/contracts/IEffectObject.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/contracts/ITimeModifier.h"

namespace Warloom {

using Engine::AudioSource;

void GameAudioManager::Describe(Engine::Class<GameAudioManager>& type) {
    type.Base<AudioManagerBase>();
    type.Field("stopMusicOnGameEnd", &GameAudioManager::stopMusicOnGameEnd);
}

template <class Owner> void GameAudioManager::AddLocalSourceOf(Owner& owner) {
    if (AudioSource* source = owner.AudioSourceComponent()) {
        // Cleans up only when the vector would have to grow. With 8 of 8 places taken and 3
        // sources destroyed, 5 remain and no reallocation is needed.
        if (localAudioSources.size() == localAudioSources.capacity()) {
            DropDestroyedSources();
        }
        // OnAudioDataUpdated reaches only listed sources, so a newcomer has to be given the
        // current volume here.
        source->SetVolume(Data().SFXVolume);
        localAudioSources.emplace_back(source);
    }
}

template <class Owner> void GameAudioManager::RemoveLocalSourceOf(Owner& owner) {
    if (AudioSource* source = owner.AudioSourceComponent()) {
        std::erase(localAudioSources, Ref(source));
    }
}

void GameAudioManager::Init(IGameManager& gameMgr) {
    // Runs OnAudioDataUpdated while localAudioSources is still empty, which is harmless.
    InitBase(*gameMgr.GetService<IGameLoggingService>());

    IGlobalEventPublisher& bus = *gameMgr.GetService<IGlobalEventPublisher>();
    bus.EntityInitiatedGlobal.Subscribe(this, &GameAudioManager::AddLocalSourceOf<IEntity>);
    bus.EntityDeadGlobal.Subscribe(this, &GameAudioManager::RemoveLocalSourceOf<IEntity>);
    bus.EffectObjectCreatedGlobal.Subscribe(this, &GameAudioManager::AddLocalSourceOf<IEffectObject>);
    bus.EffectObjectDestroyedGlobal.Subscribe(this, &GameAudioManager::RemoveLocalSourceOf<IEffectObject>);
    bus.GameStateUpdatedGlobal.Subscribe(this, &GameAudioManager::HandleGameStateUpdatedGlobal);
    gameMgr.GetService<ITimeModifier>()->ModifierUpdated.Subscribe(this,
                                                                   &GameAudioManager::HandleModifierUpdated);
}

void GameAudioManager::PlaySFX(const IEntity& entity, Engine::AudioClip* clip, bool loop) {
    PlaySFX(entity.AudioSourceComponent(), clip, loop, 0, 1, 1);
}

void GameAudioManager::PlaySFX(const IEntity& entity, AudioClipFetcher& fetcher, bool loop) {
    // Passes on only the clip, so the fetcher's delay, pitch and volume have no effect here.
    PlaySFX(entity, fetcher.Fetch(), loop);
}

void GameAudioManager::DropDestroyedSources() {
    std::erase(localAudioSources, nullptr);
}

void GameAudioManager::OnAudioDataUpdated() {
    // The loop dereferences every entry unchecked, so empty references must go first.
    DropDestroyedSources();
    for (AudioSource* source : localAudioSources) {
        source->SetVolume(Data().SFXVolume);
    }
}

void GameAudioManager::HandleModifierUpdated() {
    DropDestroyedSources();
    for (AudioSource* source : localAudioSources) {
        // Any speed other than 0 resumes, so a change from 1 to 2 also calls Resume on sources
        // that were never paused.
        if (ITimeModifier::CurrentModifier() == 0) {
            source->Pause();
        } else {
            source->Resume();
        }
    }
}

void GameAudioManager::HandleGameStateUpdatedGlobal(IGameManager& gameMgr) {
    if (stopMusicOnGameEnd &&
        (gameMgr.State() == GameStateType::won || gameMgr.State() == GameStateType::lost)) {
        StopMusic();
    }
}

} // namespace Warloom
