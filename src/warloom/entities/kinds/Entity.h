#pragma once

#include "warloom/entities/kinds/EntityParts.h"

namespace Warloom {

struct DeadEventArgs;
struct InitEntityParameters;

/// What units, buildings and resources share: identity, the collection and life cycle of the parts, idleness
/// and the dispatch of orders. It stands on the top object of its template, and is never pooled.
class Entity : public virtual IEntity {
public:
    static void Describe(Engine::Class<Entity>& type);

    const std::string& Code() const final { return code; }
    const std::vector<std::string>& Category() const final;
    const std::string& Name() const final { return name; }
    const std::string& Description() const final { return description; }
    Engine::Texture* Icon() const final { return icon; }
    SceneObject* Model() const final { return model; }
    int Key() const final { return key; }
    float Radius() const final { return radius; }
    void UpdateRadius(float newRadius) final { radius = newRadius; }

    bool IsInitialized() const final { return isInitialized; }
    bool IsDummy() const override { return false; }
    bool IsInteractable() const final { return isInitialized && Object().IsActive(); }
    bool IsSearchable() const final { return IsInteractable(); }
    bool IsIdle() const final { return isIdle; }
    bool CanLaunchTask() const override;
    bool CanAttack() const final { return FirstActiveAttackComponent() != nullptr; }
    bool CanMove() const final;
    bool CanMove(bool /*playerCommand*/) const override { return CanMove(); }

    bool IsFree() const final { return isFree; }
    int FactionID() const final { return factionID; }
    IFactionSlot* Slot() const final;
    Color SelectionColor() const final { return selectionColor; }

    const PartsByCode<IEntityComponent>& EntityComponents() const final { return parts.components; }
    const PartsByCode<IEntityTargetComponent>& EntityTargetComponents() const final {
        return parts.targetComponents;
    }
    const PartsByCode<IEntityTargetProgressComponent>& EntityTargetProgressComponents() const final {
        return parts.progressComponents;
    }
    const PartsByCode<IAddableUnit>& AddableUnitComponents() const final {
        return parts.addableUnitComponents;
    }
    const PartsByCode<IAttackComponent>& AttackComponentsDic() const final {
        return parts.attackComponentsByCode;
    }
    const std::vector<Ref<IAttackComponent>>& AttackComponents() const final {
        return parts.attackComponents;
    }
    std::vector<IAttackComponent*> ActiveAttackComponents() const final;
    IAttackComponent* FirstActiveAttackComponent() const final;
    const std::vector<Ref<IPendingTaskEntityComponent>>& PendingTaskEntityComponents() const final {
        return parts.pendingTaskComponents;
    }
    IMovementComponent* MovementComponent() const final { return parts.movement; }
    IEntityHealth* Health() const final { return parts.health; }
    IEntityWorkerManager* WorkerMgr() const final { return parts.workerMgr; }
    IAnimatorController* AnimatorController() const final { return parts.animatorController; }
    IEntitySelection* Selection() const final { return parts.selection; }
    IEntitySelectionMarker* SelectionMarker() const final { return parts.selectionMarker; }
    Engine::AudioSource* AudioSourceComponent() const final { return parts.audioSource; }
    IPendingTasksHandler* GetPendingTasksHandler() const final { return parts.pendingTasksHandler; }
    IEntityTasksQueueHandler* TasksQueue() const final { return parts.tasksQueue; }
    IEntityMinimapIconHandler* MinimapIconHandler() const final { return parts.minimapIconHandler; }

    ErrorMessage SetTargetFirst(SetTargetInputData input) final;
    using IEntity::SetIdle;
    void SetIdle(IEntityTargetComponent* exception, bool includeMovement) final;
    void UpgradeComponent(const UpgradeElement<IEntityComponent>& upgradeElement) final;
    void OnHealthDead() final;
    void InitTemplate(IGameManager& newGameMgr) override;

protected:
    /// Whether it may be initialised with these parameters; it logs why not.
    [[nodiscard]] bool AcceptInit(IGameManager& newGameMgr, const InitEntityParameters& initParams);
    /// Collects and pre-initialises the parts, after AcceptInit. The kind decides when to CompleteInit.
    void InitEntity(const InitEntityParameters& initParams);
    void CompleteInit();

    /// A kind sets `parts.health` before it calls this one.
    virtual void FetchComponents();
    virtual void SubToEvents();
    virtual void UnsubFromEvents();
    /// At its death, and before it changes sides.
    virtual void Disable(bool isUpgrade, bool isFactionUpdate);
    virtual void UpdateSelectionColor() = 0;
    /// An ID of -1 frees it.
    virtual void JoinFaction(int newFactionID);

    ErrorMessage SendFactionCommand(IEntity* source, int targetFactionID);
    /// Logs "[Class - code] message".
    void LogError(std::string_view message) const;

    /// The parts of one kind on its object and below, without one that an upgrade is replacing.
    template <class T> [[nodiscard]] std::vector<T*> FindParts() const {
        std::vector<T*> found;
        CollectParts(found);
        return found;
    }
    /// The same into a list of the caller's, emptied first, so that one kept between calls need not grow
    /// again.
    template <class T> void CollectParts(std::vector<T*>& found) const {
        Object().CollectComponentsInChildren(found, Engine::Inactive::skip);
        std::erase_if(found, [this](T* part) { return replacedPart == part; });
    }
    template <class T> [[nodiscard]] T* FindPart() const {
        if (!replacedPart) {
            return GetComponentInChildren<T>();
        }
        const std::vector<T*> found = FindParts<T>();
        return found.empty() ? nullptr : found.front();
    }

    EntityParts parts;
    Color selectionColor;

    IGameManager* gameMgr = nullptr;
    IGameLoggingService* logger = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
    IInputManager* inputMgr = nullptr;
    ISelectionManager* selectionMgr = nullptr;
    IMovementManager* mvtMgr = nullptr;

private:
    void HandleComponentUpgrades();
    void FetchEntityComponents();
    void FetchTargetComponents();
    void PreInitParts();
    /// Whenever what CanLaunchTask reads changes, so that the parts need not read it through the entity.
    void TellPartsVitals();
    /// Tells the parts of one kind that the entity is disabled.
    template <class T> void DisableParts();

    void HandleEntityDead(IEntity& entity, const DeadEventArgs& args);
    void HandleSelected();
    void HandleTargetUpdated(IEntityTargetComponent& component);
    void HandleTargetStop(IEntityTargetComponent& component);
    void UpdateIdle(bool idle);

    [[nodiscard]] std::optional<ErrorMessage> TryQueue(const IEntityComponent& component,
                                                       const SetTargetInputData& input) const;
    ErrorMessage OrderAttack(const SetTargetInputData& input);
    ErrorMessage OrderMovement(const SetTargetInputData& input);
    ErrorMessage OrderOtherComponent(const SetTargetInputData& input);

    bool hasBegunInit = false;
    bool isInitialized = false;
    bool isIdle = false;
    bool isFree = false;
    int factionID = 0;
    int key = 0;
    float radius = 2;

    std::string name = "entity_name";
    std::string code = "entity_code";
    std::string category = "entity_category"; ///< One or more, between commas. Deliberately not trimmed.
    std::string description = "entity_description";
    Ref<Engine::Texture> icon;
    Ref<SceneObject> model;

    mutable std::vector<std::string> categories; ///< Split at first use.
    std::vector<Ref<IEntityTargetComponent>> idleTargetComponents;
    Ref<IEntityComponent> replacedPart;             ///< Set while an upgrade collects the parts again.
    std::vector<IEntityComponent*> vitalsListeners; ///< Filled anew by TellPartsVitals, and read only there.
};

} // namespace Warloom
