#pragma once

#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"
#include "warloom/selection/contracts/ITaskUI.h"

#include <span>

namespace Warloom {

/// Ties the button of one task code to the components that offer that task. Make it with std::make_shared.
class EntityComponentTaskUITracker final : public IEntityComponentGroupDisplayer,
                                           public std::enable_shared_from_this<EntityComponentTaskUITracker> {
public:
    explicit EntityComponentTaskUITracker(ITaskUI<EntityComponentTaskUIAttributes>& task) : task(&task) {}

    [[nodiscard]] std::vector<Ref<IEntity>> Entities() const override;
    [[nodiscard]] std::vector<Ref<IEntityComponent>> EntityComponents() const override;
    [[nodiscard]] std::vector<Ref<IEntityTargetComponent>> EntityTargetComponents() const override;

    void ResetComponents() { entityComponents.clear(); }
    /// Skips those that it has already.
    void AddTaskComponents(std::span<IEntityComponent* const> components);
    /// Shows the task on the button, with this as its tracker.
    void ReloadTaskAttributes(EntityComponentTaskUIAttributes attributes);
    void Disable();

private:
    Ref<ITaskUI<EntityComponentTaskUIAttributes>> task;
    std::vector<Ref<IEntityComponent>> entityComponents;
};

} // namespace Warloom
