/*
 * Keeps the enabled listeners in the order in which they were enabled; when the current one, at
 * the back, is disabled, the one enabled before it takes over.
 */
#include "engine/audio/AudioListener.h"

#include "engine/Engine.h"

namespace Engine {

namespace {
AppStatic<std::vector<Ref<AudioListener>>> enabledListeners;
} // namespace

void AudioListener::Describe(Class<AudioListener>& type) {
    type.Base<Component>();
    type.Field("volume", &AudioListener::volume);
}

AudioListener* AudioListener::Current() {
    return enabledListeners->empty() ? nullptr : enabledListeners->back().Get();
}

void AudioListener::OnEnable() {
    enabledListeners->emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(*enabledListeners, this);
}

} // namespace Engine
