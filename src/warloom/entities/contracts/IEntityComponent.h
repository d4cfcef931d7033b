#pragma once

#include "warloom/entities/contracts/IEntityInitializable.h"
#include "warloom/entities/contracts/SetTargetInputData.h"

#include <span>

namespace Warloom {

class IAnimatorController;
struct EntityComponentTaskUIAttributes;

struct EntityComponentData {
    bool isActive = false;
};

/// What decides whether an entity can act: whether it is initialised, which health it has (absent once that
/// is destroyed) and whether that health is dead; and its animator controller, which the movement asks in
/// every step.
struct EntityVitals {
    bool initialized = false;
    bool dead = false;
    Engine::Identity health;
    Ref<IAnimatorController> animator;

    /// `CanLaunchTask` as Entity gives it, for kinds that add nothing to it (a unit's, not a building's).
    [[nodiscard]] bool CanLaunchTask() const { return initialized && !dead && health.IsAlive(); }
};

/// One pluggable behaviour of an entity. An operation with a `Local` twin travels as a command, and the twin
/// does the work when the command comes back.
class IEntityComponent : public virtual IEntityPostInitializable {
public:
    /// Unique within its entity.
    [[nodiscard]] virtual const std::string& Code() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    /// Null until it is initialised.
    [[nodiscard]] virtual IEntity* GetEntity() const = 0;
    [[nodiscard]] EntityComponentData Data() const { return {IsActive()}; }

    virtual ErrorMessage SetActive(bool active, bool playerCommand) = 0;
    virtual ErrorMessage SetActiveLocal(bool active, bool playerCommand) = 0;
    virtual ErrorMessage LaunchAction(std::uint8_t actionID, SetTargetInputData input) = 0;
    virtual ErrorMessage LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) = 0;
    /// Takes over from the component that this one replaces.
    virtual void HandleComponentUpgrade(IEntityComponent& sourceEntityComponent) = 0;
    /// Its entity tells it at once whenever its vitals change, from before any part is initialised on.
    virtual void OnEntityVitalsUpdated(const EntityVitals& vitals) = 0;

    /// The buttons that it offers and the codes of those to hide. The views last until the next request.
    virtual bool OnTaskUIRequest(std::span<const EntityComponentTaskUIAttributes>& taskUIAttributes,
                                 std::span<const std::string>& disabledTaskCodes) = 0;
    /// Answers whether the button was one of its own.
    virtual bool OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) = 0;
    /// The player has picked the target that a button was waiting for.
    virtual bool OnAwaitingTaskTargetSet(const EntityComponentTaskUIAttributes& taskAttributes,
                                         TargetData<IEntity> target) = 0;

    Event<IEntityComponent&> ActiveStatusUpdate;
};

} // namespace Warloom
