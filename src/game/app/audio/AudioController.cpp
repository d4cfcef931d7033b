/*
 * Keeps three player switches in the preferences and applies them: sounds and music mute their
 * audio groups, while haptics are checked at each pulse. awakeCustom must run first, as it loads
 * the switches and publishes the instance. After that a button's action goes through flip, which
 * changes the shared flag, stores it, and refreshes the mutes and the buttons. Music changes
 * between menu and gameplay by stopping one list and starting the first source of the other.
 */
#include "game/app/audio/AudioController.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tween.h"

namespace Game {

using Engine::AudioSource;
using Engine::Preferences;

namespace {
constexpr float SilentStartSeconds = 1; ///< Covers whatever sounds while the scene sets itself up.

void showSwitch(const SceneObject& button, bool on) {
    Ref(button.Find("Enable"))->SetActive(on);
    Ref(button.Find("Disable"))->SetActive(!on);
}
} // namespace

void AudioController::Describe(Engine::Class<AudioController>& type) {
    type.Field("listener", &AudioController::listener).Required();
    type.Field("soundButton", &AudioController::soundButton).Required();
    type.Field("musicButton", &AudioController::musicButton).Required();
    type.Field("tapticButton", &AudioController::tapticButton).Required();
    type.Field("menuMusic", &AudioController::menuMusic);
    type.Field("gameplayMusic", &AudioController::gameplayMusic);
    type.Field("purchaseSound", &AudioController::purchaseSound);
    type.Field("coinsSound", &AudioController::coinsSound);
    type.Field("gemSound", &AudioController::gemSound);
    type.Field("expSound", &AudioController::expSound);
    type.Field("levelUpAdventureSound", &AudioController::levelUpAdventureSound);
    type.Field("moveSound", &AudioController::moveSound);
    type.Field("tileConnectedSound", &AudioController::tileConnectedSound);
    type.Action("changeSound", &AudioController::changeSound);
    type.Action("changeMusic", &AudioController::changeMusic);
    type.Action("changeTaptic", &AudioController::changeTaptic);
    type.Action("updateView", &AudioController::updateView);
    // changeMusic takes the first menu source without a test, so an empty list has to be caught
    // here. An empty gameplay list is allowed, because crossOver tests for it.
    type.Check([](const AudioController& audio) -> std::string {
        return audio.menuMusic.empty() ? "it needs a source of `menuMusic`" : "";
    });
}

void AudioController::awakeCustom() {
    instance = this;
    // A switch that was never stored counts as on.
    soundsOn = Preferences::Current().GetInt("SOUNDS", 1) != 0;
    musicOn = Preferences::Current().GetInt("MUSIC", 1) != 0;
    tapticOn = Preferences::Current().GetInt("TAPTIC", 1) != 0;
    applySwitches();
    // The whole listener is silenced, not the groups, so the player's mutes are already right when
    // the volume returns.
    listener->SetVolume(0);
    StartRoutine(PlayAudioSequence(SilentStartSeconds, [this] { listener->SetVolume(1); }));
}

void AudioController::changeSound() {
    flip(*soundsOn, "SOUNDS");
}

void AudioController::changeMusic() {
    flip(*musicOn, "MUSIC");
    // The flag is already flipped here. Only the first menu source is started or stopped; gameplay
    // sources are silenced by the group's mute.
    if (*musicOn) {
        menuMusic.front()->Play();
    } else {
        menuMusic.front()->Stop();
    }
}

void AudioController::changeTaptic() {
    flip(*tapticOn, "TAPTIC");
}

void AudioController::flip(bool& flag, std::string_view key) const {
    // The reference leads to one of the static flags. It must change before the two calls below,
    // which read those flags and not the argument.
    flag = !flag;
    Preferences::Current().SetInt(key, flag ? 1 : 0);
    applySwitches();
    updateView();
}

void AudioController::applySwitches() {
    Engine::Audio::SetMuted(Engine::AudioGroup::effects, !*soundsOn);
    Engine::Audio::SetMuted(Engine::AudioGroup::music, !*musicOn);
}

void AudioController::updateView() const {
    showSwitch(*soundButton, *soundsOn);
    showSwitch(*musicButton, *musicOn);
    showSwitch(*tapticButton, *tapticOn);
}

void AudioController::play(AudioSource* source) {
    if (source) {
        source->Play();
    }
}

void AudioController::playDelayed(AudioSource* source, float realSeconds) {
    // The delay runs in real time. The source is held as a Ref, since it is used after this call
    // has returned, and play skips an empty one.
    Tweens::Delay(*this, realSeconds).UseRealTime().OnComplete(this, [kept = Ref(source)] { play(kept); });
}

Routine AudioController::PlayAudioSequence(float seconds, std::function<void()> action) {
    co_await Engine::Seconds(seconds);
    action();
}

void AudioController::pulse() {
    if (*tapticOn) {
        Engine::Device::HapticPulse();
    }
}

// The outgoing list stops even with music off. An incoming source that already plays is left
// alone, so repeated calls do not restart the tune.
void AudioController::crossOver(const Sources& from, const Sources& to) {
    for (const Ref<AudioSource>& source : from) {
        source->Stop();
    }
    if (*musicOn && !to.empty() && !to.front()->IsPlaying()) {
        to.front()->Play();
    }
}

} // namespace Game
