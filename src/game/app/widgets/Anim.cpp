/*
 * Runs the endless tweens listed in anims, side by side. After a short wait, start hands the
 * entries one by one to loop, which picks the tween by its type and then applies the common delay,
 * the entry's ease and the kind of repetition. The straight moves go through move, which measures
 * from the position noted on waking.
 */
#include "game/app/widgets/Anim.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace Game {

using Engine::Loop;

namespace {
constexpr float AlmostTwoTurns = -719.9F;
constexpr int Endless = -1;
constexpr int AxisX = 0;
constexpr int AxisY = 1;
} // namespace

void AnimSettings::Describe(Engine::Class<AnimSettings>& type) {
    type.Field("endValue", &AnimSettings::endValue);
    type.Field("animType", &AnimSettings::animType);
    type.Field("animEase", &AnimSettings::animEase);
}

void Anim::Describe(Engine::Class<Anim>& type) {
    type.Field("startDelay", &Anim::startDelay);
    type.Field("duration", &Anim::duration);
    type.Field("image", &Anim::image);
    type.Field("loopType", &Anim::loopType);
    type.Field("anims", &Anim::anims);
    type.Check([](const Anim& anim) -> std::string {
        for (const AnimSettings& settings : anim.anims) {
            // For these two types loop dereferences the image without a check of its own.
            if (!anim.image &&
                (settings.animType == AnimType::Alpha || settings.animType == AnimType::Fill)) {
                return "a fade or a fill needs an `image`";
            }
        }
        return "";
    });
}

Routine Anim::start() {
    co_await Engine::RealSeconds(0);
    for (const AnimSettings& settings : anims) {
        loop(settings);
    }
}

Engine::Tween Anim::move(int axis, float distance) {
    // Ends the tweens already on this object, also those that an earlier entry has started, and
    // goes back to the start. A loop begun halfway would otherwise repeat only the rest of the
    // path.
    Tweens::Kill(Object(), true);
    Object().SetLocalPosition(startPosition);
    return Tweens::LocalMoveAxis(Object(), axis, startPosition[axis] + distance, duration);
}

void Anim::loop(const AnimSettings& settings) {
    SceneObject& object = Object();
    const float end = settings.endValue;
    Engine::Tween tween;
    Loop kind = Loop::restart;
    switch (settings.animType) {
    case AnimType::Size: tween = Tweens::Scale(object, Vector3(end), duration); break;
    case AnimType::Alpha:
        tween = Tweens::Fade(*image, end, duration);
        kind = loopType;
        break;
    // Two turns, less a hair: Spin goes the whole way, where a rotation would take the shortest.
    case AnimType::Rotate:
        // Spin is given the difference from the present angles: from y = 30 it turns by -749.9 and
        // ends at -719.9, with x and z at 0. The doubled time makes the duration that of about one
        // turn.
        tween = Tweens::Spin(object, Vector3(0, AlmostTwoTurns, 0) - object.LocalEulerAngles(), 2 * duration);
        break;
    case AnimType::RotateZ:
        tween = Tweens::Spin(object, {0, 0, AlmostTwoTurns - object.LocalEulerAngles().z}, 2 * duration);
        break;
    case AnimType::UpDown:
        tween = move(AxisY, end);
        kind = Loop::yoyo;
        break;
    case AnimType::LeftRight:
        tween = move(AxisX, end);
        kind = Loop::yoyo;
        break;
    case AnimType::ToRight: tween = move(AxisX, end); break;
    // The distance is added as it stands, so lowering y takes a negative endValue.
    case AnimType::ToDown: tween = move(AxisY, end); break;
    case AnimType::Fill:
        Tweens::Kill(*image, true);
        image->SetFillAmount(0);
        tween = Tweens::FillAmount(*image, end, duration);
        break;
    case AnimType::Shake: {
        Vector3 angles = object.LocalEulerAngles();
        // With an endValue of 15 the object swings from -15 to 15 degrees and back.
        angles.z = -end;
        object.SetLocalEulerAngles(angles);
        angles.z = end;
        tween = Tweens::Rotate(object, angles, duration);
        kind = Loop::yoyo;
        break;
    }
    // Leaves before the common settings below, since no tween has been made.
    case AnimType::Jump: return;
    }
    tween.SetDelay(startDelay).SetEase(settings.animEase).SetLoops(Endless, kind);
}

} // namespace Game
