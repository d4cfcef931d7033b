#pragma once

#include "warloom/entities/contracts/IEntityComponent.h"

namespace Engine {
class AudioClip;
}

namespace Warloom {

struct TargetDataEventArgs;

/// A target in the form in which it can be stored or sent.
struct EntityTargetComponentData {
    int targetKey = -1;
    Vector3 position;
    Vector3 opPosition;
};

/// A component that holds one target at a time.
///
/// A class that overrides one of the overloaded operations says `using Base::IsTargetValid;` (or `SetTarget`,
/// `SetTargetLocal`) to keep the others in reach.
class IEntityTargetComponent : public virtual IEntityComponent {
public:
    /// Lower ones are offered an order first.
    [[nodiscard]] virtual int Priority() const = 0;
    /// The request that set the current target.
    [[nodiscard]] virtual const SetTargetInputData& TargetInputData() const = 0;
    [[nodiscard]] virtual EntityTargetComponentData GetTargetData() const = 0;
    [[nodiscard]] virtual bool HasTarget() const = 0;
    [[nodiscard]] virtual bool IsIdle() const = 0;
    /// Whether taking a target stops the entity's other work.
    [[nodiscard]] virtual bool RequireIdleEntity() const = 0;
    [[nodiscard]] virtual bool CanSearch() const = 0;
    [[nodiscard]] virtual Engine::AudioClip* OrderAudio() = 0;

    /// Whether the entity may stop this component in favour of `idleSource`.
    [[nodiscard]] virtual bool CanStopOnSetIdleSource(IEntityTargetComponent& idleSource) const = 0;
    /// May start the entity's next order before it returns.
    virtual void Stop() = 0;

    [[nodiscard]] virtual bool IsTargetInRange(Vector3 sourcePosition, const TargetData<IEntity>& target) = 0;
    [[nodiscard]] virtual ErrorMessage IsTargetValid(const SetTargetInputData& testInput) = 0;
    /// The test for targets that it finds by itself.
    [[nodiscard]] virtual ErrorMessage IsTargetValidOnSearch(const SetTargetInputData& testInput) = 0;
    /// Whether an order with that target should go to this component: when the test passes, or when the
    /// component acts on that refusal by itself. `errorMessage` is the test's answer.
    bool IsTargetValid(const SetTargetInputData& testInput, ErrorMessage& errorMessage);
    /// Whether an order that the test refuses for that reason still goes to this component.
    [[nodiscard]] virtual bool HandlesRefusal(ErrorMessage /*errorMessage*/) const { return false; }

    virtual ErrorMessage SetTarget(SetTargetInputData input) = 0;
    virtual ErrorMessage SetTargetLocal(SetTargetInputData input) = 0;
    ErrorMessage SetTarget(const TargetData<IEntity>& newTarget, bool playerCommand) {
        return SetTarget({.target = newTarget, .playerCommand = playerCommand});
    }
    ErrorMessage SetTargetLocal(const TargetData<IEntity>& newTarget, bool playerCommand) {
        return SetTargetLocal({.target = newTarget, .playerCommand = playerCommand});
    }

    Event<IEntityTargetComponent&, const TargetDataEventArgs&> TargetUpdated;
    Event<IEntityTargetComponent&, const TargetDataEventArgs&> TargetStop;
};

} // namespace Warloom
