/*
 * Keeps the components behind one button and answers queries about them. AddTaskComponents gathers
 * them, ReloadTaskAttributes shows the task with this tracker attached, and a click on the button
 * then finds its receivers through EntityComponents. Disable empties the list and switches the
 * button off.
 */
#include "warloom/selection/tasks/EntityComponentTaskUITracker.h"

#include "warloom/entities/contracts/IEntity.h"
#include "warloom/entities/contracts/IEntityTargetComponent.h"

namespace Warloom {

std::vector<Ref<IEntity>> EntityComponentTaskUITracker::Entities() const {
    std::vector<Ref<IEntity>> entities;
    for (const IEntityComponent* component : EntityComponents()) {
        entities.emplace_back(component->GetEntity());
    }
    return entities;
}

std::vector<Ref<IEntityComponent>> EntityComponentTaskUITracker::EntityComponents() const {
    std::vector<Ref<IEntityComponent>> components = entityComponents;
    // Nulls are removed from the copy alone; the stored list keeps its entries, and the order
    // stays the same.
    std::erase(components, nullptr);
    return components;
}

std::vector<Ref<IEntityTargetComponent>> EntityComponentTaskUITracker::EntityTargetComponents() const {
    std::vector<Ref<IEntityTargetComponent>> targetComponents;
    for (IEntityComponent* component : entityComponents) {
        if (auto* targetComponent = As<IEntityTargetComponent>(component)) {
            targetComponents.emplace_back(targetComponent);
        }
    }
    return targetComponents;
}

void EntityComponentTaskUITracker::AddTaskComponents(std::span<IEntityComponent* const> components) {
    for (const Ref<IEntityComponent> component : components) {
        // Holding A and B and given B and C, the list becomes A, B, C. The order matters, as a
        // task launched once goes to the first component.
        if (std::find(entityComponents.begin(), entityComponents.end(), component) ==
            entityComponents.end()) {
            entityComponents.push_back(component);
        }
    }
}

void EntityComponentTaskUITracker::ReloadTaskAttributes(EntityComponentTaskUIAttributes attributes) {
    // Needs a std::shared_ptr that already owns this tracker; without one, shared_from_this throws
    // std::bad_weak_ptr.
    attributes.sourceTracker = shared_from_this();
    task->Reload(std::move(attributes));
}

void EntityComponentTaskUITracker::Disable() {
    // The element keeps its last attributes when disabled, so emptying the list ensures that a
    // tracker still reachable through them offers no components.
    ResetComponents();
    if (task) {
        task->Disable();
    }
}

} // namespace Warloom
