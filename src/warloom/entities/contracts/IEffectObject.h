#pragma once

#include "warloom/match/contracts/IPoolableObject.h"

namespace Engine {
class AudioSource;
}

namespace Warloom {

class FollowTransform;
struct EffectObjectSpawnInput;

enum class EffectObjectState { inactive = 0, running = 1, disabling = 2 };

/// A pooled object that shows for a while and then returns itself to its pool.
class IEffectObject : public virtual IPoolableObject {
public:
    [[nodiscard]] virtual EffectObjectState State() const = 0;
    [[nodiscard]] virtual Engine::AudioSource* AudioSourceComponent() const = 0;
    [[nodiscard]] virtual FollowTransform& GetFollowTransform() = 0;
    /// Seconds left of its current state.
    [[nodiscard]] virtual float CurrLifeTime() const = 0;

    /// On one that is showing already this only moves it.
    virtual void OnSpawn(const EffectObjectSpawnInput& input) = 0;
    /// Ends it: at once, or after its disabling phase when `useDisableTime`.
    virtual void Deactivate(bool useDisableTime = true) = 0;

    Event<IEffectObject&> EnableEvent;
    Event<IEffectObject&> DisableEvent;
    Event<IEffectObject&> DeactivateEvent;
};

} // namespace Warloom
