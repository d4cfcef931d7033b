#pragma once

#include "warloom/Forward.h"

namespace Warloom {

class FactionTypeInfo;
struct EntityComponentLockedTaskUIData;
struct EntityComponentTaskUIData;
struct FactionEntityRequirement;
struct ResourceInput;

/// One entry of a component's list of tasks: what it makes, what it costs and whether it may run.
class IEntityComponentTaskInput : public virtual Engine::Tracked {
public:
    virtual void Init(IEntityComponent& component, int taskID, IGameManager& gameMgr) = 0;
    virtual void Disable() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual bool IsEnabled() const = 0;

    [[nodiscard]] virtual IEntity* GetEntity() const = 0;
    [[nodiscard]] virtual IEntityComponent* SourceComponent() const = 0;
    /// Its index among the tasks of its component.
    [[nodiscard]] virtual int ID() const = 0;
    /// The template of what it makes.
    [[nodiscard]] virtual SceneObject* Object() const = 0;
    [[nodiscard]] virtual std::string Title() const = 0;
    /// Its button, whose `reloadTime` is the task's duration.
    [[nodiscard]] virtual const EntityComponentTaskUIData& Data() const = 0;
    [[nodiscard]] virtual const EntityComponentLockedTaskUIData& MissingRequirementData() const = 0;
    [[nodiscard]] virtual const std::vector<ResourceInput>& RequiredResources() const = 0;
    [[nodiscard]] virtual const std::vector<FactionEntityRequirement>& FactionEntityRequirements() const = 0;
    [[nodiscard]] virtual bool IsFactionTypeAllowed(const FactionTypeInfo* factionType) const = 0;
    [[nodiscard]] virtual int LaunchTimes() const = 0;
    [[nodiscard]] virtual int PendingAmount() const = 0;

    [[nodiscard]] virtual ErrorMessage CanStart() = 0;
    virtual void OnStart() = 0;
    virtual void OnCancel() = 0;
    [[nodiscard]] virtual ErrorMessage CanComplete() = 0;
    virtual void OnComplete() = 0;
};

} // namespace Warloom
