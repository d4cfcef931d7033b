#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ear of the scene. Of several enabled ones, that enabled last hears; without any, distance is ignored.
class AudioListener final : public Component {
public:
    static void Describe(Class<AudioListener>& type);

    /// Null when none is enabled.
    [[nodiscard]] static AudioListener* Current();

    /// Scales all that is heard; 0..1.
    [[nodiscard]] float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }

private:
    void OnEnable() override;
    void OnDisable() override;

    float volume = 1;
};

} // namespace Engine
