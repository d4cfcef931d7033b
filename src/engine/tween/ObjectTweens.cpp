/*
 * Builds the ready-made tweens of scene objects on top of To and Start. Start values are read
 * inside the begin function, so they are those at the end of the delay. The property name decides
 * which tweens compete: Move, LocalMove and Jump share "position", while each axis has a name of
 * its own.
 */
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

#include <array>

// The lambdas hold the object by reference: a tween never runs once its target is gone.
namespace Engine::Tweens {

namespace {
using Getter = Vector3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vector3);

Tween Whole(SceneObject& object, std::string_view property, Getter get, Setter set, Vector3 end,
            float seconds) {
    return To(
        object, property, [&object, get] { return (object.*get)(); },
        [&object, set](Vector3 value) { (object.*set)(value); }, end, seconds);
}

Tween OneAxis(SceneObject& object, int axis, Getter get, Setter set, float end, float seconds) {
    // The tween keeps just a view of the name, which string literals outlive. An axis outside 0 to
    // 2 makes at() throw before any tween is made.
    constexpr std::array Properties{"position.x", "position.y", "position.z"};
    const auto setAxis = [&object, axis, get, set](float value) {
        // Reads the position afresh at each step and replaces one component, so tweens of x and y
        // can run side by side.
        Vector3 position = (object.*get)();
        position[axis] = value;
        (object.*set)(position);
    };
    return To(
        object, Properties.at(static_cast<std::size_t>(axis)),
        [&object, axis, get] { return (object.*get)()[axis]; }, setAxis, end, seconds);
}

template <class TurnFrom> Tween Turn(SceneObject& object, float seconds, TurnFrom turnFrom) {
    return Start(object, "rotation", seconds, [&object, turnFrom] {
        const Vector3 from = object.LocalEulerAngles();
        return [&object, from, turn = turnFrom(from)](float progress) {
            // Adds to the remembered start instead of reading the angles back, so a Spin by 720
            // makes two full turns.
            object.SetLocalEulerAngles(from + turn * progress);
        };
    });
}
} // namespace

Tween Move(SceneObject& object, Vector3 end, float seconds) {
    return Whole(object, "position", &SceneObject::Position, &SceneObject::SetPosition, end, seconds);
}

Tween LocalMove(SceneObject& object, Vector3 end, float seconds) {
    return Whole(object, "position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, end,
                 seconds);
}

Tween MoveAxis(SceneObject& object, int axis, float end, float seconds) {
    return OneAxis(object, axis, &SceneObject::Position, &SceneObject::SetPosition, end, seconds);
}

Tween LocalMoveAxis(SceneObject& object, int axis, float end, float seconds) {
    return OneAxis(object, axis, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, end, seconds);
}

Tween Scale(SceneObject& object, Vector3 end, float seconds) {
    return Whole(object, "scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale, end, seconds);
}

Tween Rotate(SceneObject& object, Vector3 end, float seconds) {
    return Turn(object, seconds, [end](Vector3 from) {
        // From 350 to 10 the turn is 20, so the angle runs on to 370 rather than back through 180.
        return Vector3(DeltaAngle(from.x, end.x), DeltaAngle(from.y, end.y), DeltaAngle(from.z, end.z));
    });
}

Tween Spin(SceneObject& object, Vector3 angles, float seconds) {
    return Turn(object, seconds, [angles](Vector3) { return angles; });
}

Tween Jump(SceneObject& object, Vector3 end, float height, int jumps, float seconds) {
    const auto begin = [&object, end, height, jumps] {
        return [&object, end, height, jumps, from = object.Position()](float progress) {
            // The phase runs from 0 to 1 once per jump, and 4 * phase * (1 - phase) is 0 at both
            // ends and 1 in the middle. With 2 jumps, progress 0.25 is phase 0.5, the top of the
            // first arc.
            const float phase = Repeat(progress * static_cast<float>(jumps), 1);
            object.SetPosition(LerpUnclamped(from, end, progress) +
                               Axis::Up * (4 * height * phase * (1 - phase)));
        };
    };
    // Replaces the default out-quad, which would make later jumps last longer than earlier ones. A
    // caller can still set another ease on the result.
    return Start(object, "position", seconds, begin).SetEase(Ease::linear);
}

Tween Count(const Tracked& target, int from, int to, float seconds, std::function<void(int)> show) {
    return Start(target, "count", seconds, [from, to, show = std::move(show)] {
        return [from, to, show](float progress) {
            // Clamped, because an ease such as outBack passes 1 and would show numbers beyond the
            // end. Doubles hold each int exactly and keep `to - from` from overflowing.
            show(ToInt(std::nearbyint(from + (static_cast<double>(to) - from) * Clamp01(progress))));
        };
    });
}

Tween Delay(const Tracked& target, float seconds) {
    return Start(target, {}, seconds, [] { return [](float) {}; });
}

} // namespace Engine::Tweens
