#pragma once

#include "warloom/Forward.h"
#include "warloom/entities/contracts/EntityType.h"

namespace Engine {
class AudioSource;
class Texture;
} // namespace Engine

namespace Warloom {

class IAnimatorController;
class IEntityMinimapIconHandler;
class IEntitySelectionMarker;
class IEntityTargetProgressComponent;
class IEntityTasksQueueHandler;
class IPendingTaskEntityComponent;
class IPendingTasksHandler;
struct EntityComponentUpgradeEventArgs;
struct FactionUpdateArgs;
struct SetTargetInputData;
template <class T> struct UpgradeElement;

/// Parts of an entity by their code, in the order in which it collected them.
template <class T> using PartsByCode = OrderedMap<std::string, Ref<T>>;

/// A selectable thing of a match: a unit, a building or a resource. What it can do lives in its parts.
/// Not every implementer is an Entity, and one that is not may have no health and no selection.
class IEntity : public virtual Engine::Component {
public:
    // --- Identity
    [[nodiscard]] virtual EntityType Type() const = 0;
    /// Shared by all entities of one kind.
    [[nodiscard]] virtual const std::string& Code() const = 0;
    [[nodiscard]] virtual const std::vector<std::string>& Category() const = 0;
    /// For display; not the name of its scene object.
    [[nodiscard]] virtual const std::string& Name() const = 0;
    [[nodiscard]] virtual const std::string& Description() const = 0;
    [[nodiscard]] virtual Engine::Texture* Icon() const = 0;
    [[nodiscard]] virtual SceneObject* Model() const = 0;
    /// What commands call it by.
    [[nodiscard]] virtual int Key() const = 0;
    [[nodiscard]] virtual float Radius() const = 0;
    virtual void UpdateRadius(float newRadius) = 0;

    // --- State
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    /// A stand-in, such as a building being placed: it has no key and no faction counts it.
    [[nodiscard]] virtual bool IsDummy() const = 0;
    [[nodiscard]] virtual bool IsInteractable() const = 0;
    [[nodiscard]] virtual bool IsSearchable() const = 0;
    [[nodiscard]] virtual bool IsIdle() const = 0;
    [[nodiscard]] virtual bool CanLaunchTask() const = 0;
    [[nodiscard]] virtual bool CanAttack() const = 0;
    [[nodiscard]] virtual bool CanMove() const = 0;
    [[nodiscard]] virtual bool CanMove(bool playerCommand) const = 0;

    // --- Faction
    [[nodiscard]] virtual bool IsFree() const = 0;
    /// -1 when free.
    [[nodiscard]] virtual int FactionID() const = 0;
    [[nodiscard]] virtual IFactionSlot* Slot() const = 0;
    [[nodiscard]] virtual Color SelectionColor() const = 0;
    virtual ErrorMessage SetFaction(IEntity* source, int targetFactionID) = 0;
    virtual ErrorMessage SetFactionLocal(IEntity* source, int targetFactionID) = 0;

    // --- Parts. A component upgrade rebuilds the collections.
    [[nodiscard]] virtual const PartsByCode<IEntityComponent>& EntityComponents() const = 0;
    /// By ascending priority.
    [[nodiscard]] virtual const PartsByCode<IEntityTargetComponent>& EntityTargetComponents() const = 0;
    [[nodiscard]] virtual const PartsByCode<IEntityTargetProgressComponent>&
    EntityTargetProgressComponents() const = 0;
    [[nodiscard]] virtual const PartsByCode<IAddableUnit>& AddableUnitComponents() const = 0;
    [[nodiscard]] virtual const PartsByCode<IAttackComponent>& AttackComponentsDic() const = 0;
    /// By ascending priority.
    [[nodiscard]] virtual const std::vector<Ref<IAttackComponent>>& AttackComponents() const = 0;
    [[nodiscard]] virtual std::vector<IAttackComponent*> ActiveAttackComponents() const = 0;
    [[nodiscard]] virtual IAttackComponent* FirstActiveAttackComponent() const = 0;
    [[nodiscard]] virtual const std::vector<Ref<IPendingTaskEntityComponent>>&
    PendingTaskEntityComponents() const = 0;
    [[nodiscard]] virtual IMovementComponent* MovementComponent() const = 0;
    [[nodiscard]] virtual IEntityHealth* Health() const = 0;
    [[nodiscard]] virtual IEntityWorkerManager* WorkerMgr() const = 0;
    [[nodiscard]] virtual IAnimatorController* AnimatorController() const = 0;
    [[nodiscard]] virtual IEntitySelection* Selection() const = 0;
    [[nodiscard]] virtual IEntitySelectionMarker* SelectionMarker() const = 0;
    [[nodiscard]] virtual Engine::AudioSource* AudioSourceComponent() const = 0;
    [[nodiscard]] virtual IPendingTasksHandler* GetPendingTasksHandler() const = 0;
    [[nodiscard]] virtual IEntityTasksQueueHandler* TasksQueue() const = 0;
    [[nodiscard]] virtual IEntityMinimapIconHandler* MinimapIconHandler() const = 0;

    /// The first of its entity components that is a T.
    template <class T> [[nodiscard]] T* GetEntityComponent() const {
        for (const auto& entry : EntityComponents()) {
            if (T* found = As<T>(entry.second)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> [[nodiscard]] std::vector<T*> GetEntityComponents() const {
        std::vector<T*> all;
        for (const auto& entry : EntityComponents()) {
            if (T* found = As<T>(entry.second)) {
                all.push_back(found);
            }
        }
        return all;
    }

    // --- Orders
    /// Gives the order to the first part that takes it: attack, then movement, then the rest by priority.
    virtual ErrorMessage SetTargetFirst(SetTargetInputData input) = 0;
    /// Stops every busy target component but `exception`.
    virtual void SetIdle(IEntityTargetComponent* exception, bool includeMovement) = 0;
    void SetIdle(bool includeMovement) { SetIdle(nullptr, includeMovement); }
    virtual void UpgradeComponent(const UpgradeElement<IEntityComponent>& upgradeElement) = 0;
    /// Its health calls this the moment that it dies, before anything else hears of it.
    virtual void OnHealthDead() = 0;
    /// Prepares the inactive copy from which the entities of its kind are made.
    virtual void InitTemplate(IGameManager& gameMgr) = 0;

    Event<IEntity&> EntityInitiated;
    Event<IEntity&> EntityEnterIdle;
    Event<IEntity&> EntityExitIdle;
    Event<IEntity&, const FactionUpdateArgs&> FactionUpdateStart;
    Event<IEntity&, const FactionUpdateArgs&> FactionUpdateComplete;
    Event<IEntity&, const EntityComponentUpgradeEventArgs&> EntityComponentUpgraded;
};

} // namespace Warloom
