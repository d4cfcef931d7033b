#pragma once

#include "engine/tween/Tween.h"
#include "game/Forward.h"

namespace Game {

enum class AnimType { Size, Alpha, Rotate, UpDown, ToRight, RotateZ, LeftRight, ToDown, Fill, Shake, Jump };

/// One endless motion of an Anim.
struct AnimSettings {
    static void Describe(Engine::Class<AnimSettings>& type);

    float endValue = 1;
    AnimType animType = AnimType::Size;
    Engine::Ease animEase = Engine::Ease::outQuad;
};

/// Loops its motions from the frame after its object becomes active. Each activation starts another set, over
/// those that run already.
class Anim final : public Engine::Component {
public:
    static void Describe(Engine::Class<Anim>& type);

private:
    void OnWake() override { startPosition = Object().LocalPosition(); }
    void OnEnable() override { StartRoutine(start()); }
    Routine start();
    void loop(const AnimSettings& settings);
    /// From the start position along one local axis.
    [[nodiscard]] Engine::Tween move(int axis, float distance);

    float startDelay = 0;
    float duration = 1;
    Ref<Engine::Image> image;                      ///< What fades and fills.
    Engine::Loop loopType = Engine::Loop::restart; ///< Of the fade alone.
    std::vector<AnimSettings> anims;

    Vector3 startPosition;
};

} // namespace Game
