/*
 * Plays one music source at a time and single effect clips, apart from the game root's own audio.
 * The first instance to wake claims the shared slot and is kept across scene loads. PlayMusic
 * records its choice in a static that later calls compare with and that muting also reaches.
 * Effects go from an enumeration value through clipOf to one shared source, and a value without a
 * clip stays silent.
 */
#include "game/app/audio/AudioManager.h"

#include "engine/platform/Preferences.h"
#include "game/app/util/InstanceCreator.h"

namespace Game {

void AudioManager::Describe(Engine::Class<AudioManager>& type) {
    type.Field("MusicSource", &AudioManager::MusicSource).Required();
    type.Field("EffectSource", &AudioManager::EffectSource).Required();
    type.Field("musicMenu", &AudioManager::musicMenu);
    type.Field("musicGameplay", &AudioManager::musicGameplay);
    type.Field("ShootSound", &AudioManager::ShootSound);
    type.Field("ClickSound", &AudioManager::ClickSound);
    type.Field("DialogSound", &AudioManager::DialogSound);
    type.Field("MoneySound", &AudioManager::MoneySound);
    type.Field("ErrorSound", &AudioManager::ErrorSound);
    type.Field("RimSound", &AudioManager::RimSound);
    type.Field("BoardRewardSound", &AudioManager::BoardRewardSound);
    type.Field("WinnerSound", &AudioManager::WinnerSound);
    type.Field("LosserSound", &AudioManager::LosserSound);
    type.Field("TimeoutSound", &AudioManager::TimeoutSound);
    type.Field("FirerSound", &AudioManager::FirerSound);
    type.Field("X4Sound", &AudioManager::X4Sound);
    type.Field("FallNetSound", &AudioManager::FallNetSound);
    type.Field("FindingSound", &AudioManager::FindingSound);
    type.Field("FindedSound", &AudioManager::FindedSound);
    type.Field("FallNetClearSound", &AudioManager::FallNetClearSound);
    type.Field("BonusMoneySound", &AudioManager::BonusMoneySound);
    type.Field("CountTimeSound", &AudioManager::CountTimeSound);
    type.Field("CheeringSound", &AudioManager::CheeringSound);
    type.Action("PlayMusic", &AudioManager::PlayMusic);
    type.Action("PlaySoundEffect", &AudioManager::PlaySoundEffect);
    type.Action("Mute", &AudioManager::Mute);
    type.Action("Unmute", &AudioManager::Unmute);
}

void AudioManager::OnWake() {
    // Only the instance that wins the claim is kept across loads; keeping a second one would leave
    // two players alive.
    if (claimInstance(*instance, *this)) {
        Engine::Scene::KeepAcrossLoads(Object());
    }
}

void AudioManager::PlayMusic(int kind) const {
    const auto& sources = kind == 0 ? musicMenu : musicGameplay;
    const int stored = Engine::Preferences::Current().GetInt("USER_GROUP_MUSIC");
    // The stored number picks the track in either list, and one outside the list falls back to the
    // first: with three sources 2 picks the third, while 5 or -1 picks the first. The list must
    // not be empty, because at throws even for 0.
    const Ref<Engine::AudioSource> wanted =
        sources.at(stored >= 0 && stored < std::ssize(sources) ? stored : 0);
    // Asking for the track that is already current leaves it running instead of starting it over.
    if (wanted == *currentMusicSource) {
        return;
    }
    if (*currentMusicSource) {
        currentMusicSource->Stop();
    }
    wanted->Play();
    currentMusicSource = wanted;
}

void AudioManager::PlaySoundEffect(SoundEffects effect) const {
    if (const Clip clip = clipOf(effect)) {
        EffectSource->PlayOneShot(clip);
    }
}

AudioManager::Clip AudioManager::clipOf(SoundEffects effect) const {
    // These two have several clips and pick one at random. They are handled before the table,
    // which holds one clip for each value.
    if (effect == SoundEffects::CountTime || effect == SoundEffects::Cheering) {
        const auto& clips = effect == SoundEffects::CountTime ? CountTimeSound : CheeringSound;
        return clips.empty() ? Clip() : clips[Engine::Random::Range(0, static_cast<int>(clips.size()))];
    }
    // In the order of the enumeration.
    const std::array clips{ShootSound, ClickSound,       DialogSound,  MoneySound,        ErrorSound,
                           RimSound,   BoardRewardSound, WinnerSound,  LosserSound,       TimeoutSound,
                           FirerSound, X4Sound,          FallNetSound, FindingSound,      FindedSound,
                           Clip(),     Clip(),           FallNetSound, FallNetClearSound, BonusMoneySound};
    // The two empty clips at 15 and 16 stand for CountTime and Cheering and keep the later entries
    // aligned, so FallInNetFire, 17, finds the same clip as FallInNet, 12. A new enumerator needs
    // its entry at the same position; a value past the end yields no clip.
    const auto index = static_cast<std::size_t>(effect);
    return index < clips.size() ? clips.at(index) : Clip();
}

void AudioManager::setMuted(bool muted) const {
    // There is no current music before the first PlayMusic, hence the test for null.
    for (Engine::AudioSource* source : {MusicSource, EffectSource, *currentMusicSource}) {
        if (source) {
            source->SetMuted(muted);
        }
    }
}

} // namespace Game
