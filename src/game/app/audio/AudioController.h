#pragma once

#include "game/Forward.h"

namespace Engine {
class AudioListener;
} // namespace Engine

namespace Game {

/// The player's switches for sounds, music and haptics, the music, and the sounds of the menus. The first two
/// switches silence everything of their kind, in battle too.
class AudioController final : public Engine::Component {
public:
    static void Describe(Engine::Class<AudioController>& type);

    void awakeCustom();

    void changeSound();
    void changeMusic();
    void changeTaptic();
    void updateView() const;

    /// A missing source is harmless.
    static void play(Engine::AudioSource* source);
    void playDelayed(Engine::AudioSource* source, float realSeconds);
    static Routine PlayAudioSequence(float seconds, std::function<void()> action);
    /// A light tap, if haptics are on.
    static void pulse();
    void playMenuMusic() const { crossOver(gameplayMusic, menuMusic); }
    void playGameplayMusic() const { crossOver(menuMusic, gameplayMusic); }

    static inline Instance<AudioController> instance;
    static inline AppStatic<bool> soundsOn{true}, musicOn{true}, tapticOn{true};

    Ref<Engine::AudioSource> purchaseSound;
    Ref<Engine::AudioSource> coinsSound;
    Ref<Engine::AudioSource> gemSound;
    Ref<Engine::AudioSource> expSound;
    Ref<Engine::AudioSource> levelUpAdventureSound;
    Ref<Engine::AudioSource> moveSound;
    Ref<Engine::AudioSource> tileConnectedSound;

private:
    using Sources = std::vector<Ref<Engine::AudioSource>>;

    void flip(bool& flag, std::string_view key) const;
    static void applySwitches();
    static void crossOver(const Sources& from, const Sources& to);

    Ref<Engine::AudioListener> listener;
    // Each has the children "Enable" and "Disable".
    Ref<SceneObject> soundButton;
    Ref<SceneObject> musicButton;
    Ref<SceneObject> tapticButton;
    Sources menuMusic;
    Sources gameplayMusic;
};

} // namespace Game
