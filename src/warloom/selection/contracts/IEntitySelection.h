#pragma once

#include "warloom/Forward.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Warloom {

struct EntityComponentTaskUIAttributes;
struct EntityDeselectionEventArgs;
struct EntitySelectionEventArgs;

/// The part of an entity that reacts to being selected and to being tapped as a target.
class IEntitySelection : public virtual ISceneComponent {
public:
    [[nodiscard]] virtual IEntity* GetEntity() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
    /// Whether it can be selected only while it is the local player's.
    [[nodiscard]] virtual bool SelectOwnerOnly() const = 0;
    virtual void SetSelectOwnerOnly(bool value) = 0;
    [[nodiscard]] virtual bool CanSelect() const = 0;
    [[nodiscard]] virtual bool IsSelected() const = 0;

    // For the selection manager alone: everyone else selects through that.
    virtual void OnSelected(const EntitySelectionEventArgs& args) = 0;
    virtual void OnDeselected(const EntityDeselectionEventArgs& args) = 0;

    /// The entity was tapped while that command button waited for a target.
    virtual void OnAwaitingTaskAction(EntityComponentTaskUIAttributes taskAttributes) = 0;
    /// Orders the local player's selection against the entity.
    virtual void OnDirectAction() = 0;
    [[nodiscard]] virtual bool IsSelectionCollider(const Engine::Collider& collider) const = 0;
    /// Plays the selection sound.
    virtual void PlaySFX() = 0;

    Event<IEntity&, const EntitySelectionEventArgs&> Selected;
    Event<IEntity&, const EntityDeselectionEventArgs&> Deselected;
};

} // namespace Warloom
