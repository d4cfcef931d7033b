#include "engine/tween/Tween.h"

#include "engine/app/App.h"
#include "engine/core/AppStatic.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

/// A tween from its start to its end. It expires when it ends, and is freed at the next step.
struct TweenState final : Tracked {
    struct Callback {
        Identity owner;
        std::function<void()> function;
    };

    [[nodiscard]] bool IsRunning() const { return Exists() && target.IsAlive(); }
    void Advance();
    void Kill(bool complete);

    Identity target;
    std::string_view property;
    Tweens::Begin begin;
    std::function<void(float)> apply; ///< Set once it has begun.
    Callback onUpdate;
    Callback onComplete;
    double length = 0; ///< Seconds of one loop.
    double delay = 0;
    double elapsed = 0; ///< Seconds, the delay included.
    int loops = 1;
    Loop loopKind = Loop::restart;
    Ease ease = Ease::outQuad;
    bool usesRealTime = false;
    bool paused = false;

private:
    void Show(double loopsDone);
    void SupersedeOlder() const;
    [[nodiscard]] bool IsOverruled() const;
    [[nodiscard]] bool Rivals(const TweenState& other) const {
        return other.target == target && other.property == property && !property.empty() && other.Exists();
    }
    void Run(const Callback& callback) const;
    [[nodiscard]] std::string Whereabouts() const { return Format("a tween of '{0}'", property); }

    bool superseded = false; ///< It runs on for its callbacks alone.
};

namespace {
/// Frames that add up to a tween's length must end it, whatever the rounding.
constexpr double TimeTolerance = 1e-5;

AppStatic<std::vector<std::unique_ptr<TweenState>>> all; ///< Oldest first.

/// Those started by `visit` are left out.
template <class Visit> void ForEachRunning(Visit visit) {
    for (std::size_t i = 0, count = all->size(); i < count; ++i) {
        if (TweenState& tween = *(*all)[i]; tween.IsRunning()) {
            visit(tween);
        }
    }
}
} // namespace

void TweenState::Advance() {
    elapsed += usesRealTime ? Time::RealDelta() : Time::Delta();
    const double played = elapsed - delay;
    if (loops >= 0 && played >= length * loops - TimeTolerance) {
        Kill(true);
    } else if (played >= 0) {
        Show(length > 0 ? played / length : 1);
    }
}

void TweenState::Kill(bool complete) {
    Expire(); // First, so that nothing that runs below can complete it a second time.
    if (complete && loops >= 0) {
        Show(loops);
        Run(onComplete);
    }
}

void TweenState::Show(double loopsDone) {
    // The end of a loop belongs to that loop, not to the next.
    const double loop = std::max(std::ceil(loopsDone) - 1, 0.0);
    const auto time = static_cast<float>(loopsDone - loop);
    const bool backwards = loopKind == Loop::yoyo && std::fmod(loop, 2) != 0;
    Faults::Guard(
        [&] {
            if (!apply) {
                apply = begin();
                SupersedeOlder();
            }
            if (!superseded && !IsOverruled()) {
                apply(Eased(ease, backwards ? 1 - time : time));
            }
        },
        [this] {
            Expire();
            return Whereabouts();
        });
    Run(onUpdate);
}

/// Or a longer one would take the property back when this one ends. One that loops for ever is meant to, and
/// one that is still in its delay has its turn to come.
void TweenState::SupersedeOlder() const {
    for (auto older = all->begin(); older->get() != this; ++older) {
        if (TweenState& rival = **older; Rivals(rival) && rival.loops >= 0 && rival.elapsed >= rival.delay) {
            rival.superseded = true;
        }
    }
}

bool TweenState::IsOverruled() const {
    for (auto newer = all->rbegin(); newer->get() != this; ++newer) {
        if (const TweenState& rival = **newer; Rivals(rival) && rival.apply) {
            return true;
        }
    }
    return false;
}

void TweenState::Run(const Callback& callback) const {
    if (callback.function && callback.owner.IsAlive() && target.IsAlive()) {
        Faults::Guard(callback.function, [this] { return "a callback of " + Whereabouts(); });
    }
}

Tween::Tween(TweenState* state) : state(state) {}

template <class Change> Tween Tween::Changed(Change change) const {
    if (state) {
        change(*state);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return Changed([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Changed([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop kind) const {
    return Changed([&](TweenState& tween) {
        tween.loops = count == 0 ? 1 : count;
        tween.loopKind = kind;
    });
}

Tween Tween::UseRealTime() const {
    return Changed([](TweenState& tween) { tween.usesRealTime = true; });
}

Tween Tween::OnComplete(const Tracked* owner, std::function<void()> callback) const {
    return Changed([&](TweenState& tween) {
        tween.onComplete = {owner->GetIdentity(), std::move(callback)};
    });
}

Tween Tween::OnUpdate(const Tracked* owner, std::function<void()> callback) const {
    return Changed([&](TweenState& tween) { tween.onUpdate = {owner->GetIdentity(), std::move(callback)}; });
}

bool Tween::IsRunning() const {
    return state && state->IsRunning();
}

void Tween::SetPaused(bool paused) const {
    Changed([&](TweenState& tween) { tween.paused = paused; });
}

void Tween::Kill(bool complete) const {
    if (IsRunning()) {
        state->Kill(complete);
    }
}

Wait Tween::Finished() const {
    return Until([tween = *this] { return !tween.IsRunning(); });
}

Tween Tweens::Start(const Tracked& target, std::string_view property, float seconds, Begin begin) {
    TweenState& tween = *all->emplace_back(std::make_unique<TweenState>());
    tween.target = target.GetIdentity();
    tween.property = property;
    tween.length = seconds > 0 ? seconds : 0;
    tween.begin = std::move(begin);
    return Tween(&tween);
}

void Tweens::Kill(const Tracked& target, bool complete) {
    ForEachRunning([&](TweenState& tween) {
        if (tween.target == target.GetIdentity()) {
            tween.Kill(complete);
        }
    });
}

void Tweens::SetPaused(const Tracked& target, bool paused) {
    ForEachRunning([&](TweenState& tween) {
        if (tween.target == target.GetIdentity()) {
            tween.paused = paused;
        }
    });
}

void Tweens::Install(App& app) {
    app.On(Phase::tweens, [] {
        ForEachRunning([](TweenState& tween) {
            if (!tween.paused) {
                tween.Advance();
            }
        });
        std::erase_if(*all, [](const auto& tween) { return !tween->IsRunning(); });
    });
}

} // namespace Engine
