#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string_view>

namespace Engine {

class App;
class SceneObject;
struct TweenState;

enum class Ease {
    linear,
    inSine,
    outSine,
    inOutSine,
    inQuad,
    outQuad,
    inOutQuad,
    inCubic,
    outCubic,
    inOutCubic,
    inExpo,
    outExpo,
    inBack,
    outBack,
    inOutBack,
    outElastic,
    outBounce,
    inOutBounce,
};

/// Maps 0..1 to progress, which some eases take beyond that range on the way.
[[nodiscard]] float Eased(Ease ease, float time);

enum class Loop { restart, yoyo };

/// A handle to a change over time. It may outlive the tween; then every operation is harmless.
///
///     Tweens::Scale(panel, Vector3(1), 0.3F).SetEase(Ease::outBack).OnComplete(this, [this] { ... });
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState* state);

    /// The default is out-quad.
    Tween SetEase(Ease ease) const;
    /// The start value is read when the delay ends.
    Tween SetDelay(float seconds) const;
    /// How often it plays in all; -1 for ever.
    Tween SetLoops(int count, Loop kind = Loop::restart) const;
    /// Ignores the time scale.
    Tween UseRealTime() const;
    /// Runs once, if `owner` still exists. Never inside the call that made the tween, even at length 0.
    Tween OnComplete(const Tracked* owner, std::function<void()> callback) const;
    /// Runs after each step, if `owner` still exists.
    Tween OnUpdate(const Tracked* owner, std::function<void()> callback) const;

    [[nodiscard]] bool IsRunning() const;
    void SetPaused(bool paused) const;
    /// With `complete`, it jumps to its end and runs its callback before this returns.
    void Kill(bool complete = false) const;
    /// `co_await tween.Finished();`
    [[nodiscard]] Wait Finished() const;

private:
    template <class Change> Tween Changed(Change change) const;

    Ref<TweenState> state;
};

/// Tweens are filed under a target, by which they are paused or killed; they run also while it is inactive
/// and end silently with it. Of two running on the same property of a target, the newer one sets it.
namespace Tweens {

/// Called when the delay ends, to read the start value; answers what applies the eased progress.
using Begin = std::function<std::function<void(float progress)>()>;
/// The general form. `property` is a string literal; an empty one competes with no other tween.
Tween Start(const Tracked& target, std::string_view property, float seconds, Begin begin);

/// Takes any value that can be interpolated from what `get()` answers to `end`, through `set(value)`.
template <class T, class Get, class Set>
Tween To(const Tracked& target, std::string_view property, Get get, Set set, T end, float seconds) {
    return Start(target, property, seconds, [=] {
        return [set, end, from = T(get())](float progress) {
            set(progress == 1 ? end : LerpUnclamped(from, end, progress));
        };
    });
}

Tween Move(SceneObject& object, Vector3 end, float seconds);
Tween LocalMove(SceneObject& object, Vector3 end, float seconds);
/// `axis` is 0, 1 or 2 for x, y or z.
Tween MoveAxis(SceneObject& object, int axis, float end, float seconds);
Tween LocalMoveAxis(SceneObject& object, int axis, float end, float seconds);
Tween Scale(SceneObject& object, Vector3 end, float seconds);
/// To the local Euler angles `end`, the shortest way.
Tween Rotate(SceneObject& object, Vector3 end, float seconds);
/// By `angles`, which may pass 360.
Tween Spin(SceneObject& object, Vector3 angles, float seconds);
/// To the world position `end` in `jumps` arcs of that height.
Tween Jump(SceneObject& object, Vector3 end, float height, int jumps, float seconds);
/// Counts through the whole numbers between the two.
Tween Count(const Tracked& target, int from, int to, float seconds, std::function<void(int)> show);
/// Changes nothing: for its completion alone.
Tween Delay(const Tracked& target, float seconds);

void Kill(const Tracked& target, bool complete = false);
void SetPaused(const Tracked& target, bool paused);

void Install(App& app);

} // namespace Tweens

} // namespace Engine
