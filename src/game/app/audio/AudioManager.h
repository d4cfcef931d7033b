#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Forward.h"

namespace Game {

enum class SoundEffects {
    // clang-format off
    Shoot, Click, Dialog, Money, Error, RimColision, BoardReward, Winner, Losser, Timeout,
    Firer, X4score, FallInNet, Finding, Finded, CountTime, Cheering, FallInNetFire, FallNetClear, BonusMoney,
    // clang-format on
};

/// A self-contained player of music and effects for scenes without the game root. It stays across scene
/// changes, and only the first one made survives.
class AudioManager final : public Engine::Component {
public:
    static void Describe(Engine::Class<AudioManager>& type);

    /// 0 is the menu's music, anything else the gameplay's.
    void PlayMusic(int kind) const;
    void PlaySoundEffect(SoundEffects effect) const;
    static void playSound(Engine::AudioSource& source, float delay) { source.PlayDelayed(delay); }
    void Mute() const { setMuted(true); }
    void Unmute() const { setMuted(false); }

    static inline Instance<AudioManager> instance;
    static inline Instance<Engine::AudioSource> currentMusicSource;

private:
    using Clip = Ref<Engine::AudioClip>;

    void OnWake() override;
    void setMuted(bool muted) const;
    [[nodiscard]] Clip clipOf(SoundEffects effect) const;

    Ref<Engine::AudioSource> MusicSource;
    Ref<Engine::AudioSource> EffectSource;
    std::vector<Ref<Engine::AudioSource>> musicMenu;
    std::vector<Ref<Engine::AudioSource>> musicGameplay;
    Clip ShootSound, ClickSound, DialogSound, MoneySound, ErrorSound, RimSound, BoardRewardSound, WinnerSound,
        LosserSound, TimeoutSound, FirerSound, X4Sound, FallNetSound, FindingSound, FindedSound,
        FallNetClearSound, BonusMoneySound;
    std::vector<Clip> CountTimeSound;
    std::vector<Clip> CheeringSound;
};

} // namespace Game
