#pragma once

#include "warloom/entities/contracts/IEntityComponent.h"

namespace Warloom {

/// The base of every pluggable behaviour of an entity: a code, an active flag, numbered actions that travel
/// as commands, and buttons for the task panel.
class EntityComponentBase : public virtual IEntityComponent, public virtual IEntityPreInitializable {
public:
    static void Describe(Engine::Class<EntityComponentBase>& type);

    EntityComponentBase();
    ~EntityComponentBase() override;

    /// It stays set after Disable, so a component is never initialised twice.
    [[nodiscard]] bool IsInitialized() const { return isInitialized; }
    const std::string& Code() const override { return code; }
    bool IsActive() const final { return isActive; }
    IEntity* GetEntity() const final { return entity; }

    void OnEntityPreInit(IGameManager& newGameMgr, IEntity& owner) final;
    void OnEntityPostInit(IGameManager& newGameMgr, IEntity& owner) final;
    void Disable() final;
    void HandleComponentUpgrade(IEntityComponent& /*sourceEntityComponent*/) override {}
    void OnEntityVitalsUpdated(const EntityVitals& vitals) override { entityVitals = vitals; }

    ErrorMessage SetActive(bool active, bool playerCommand) final;
    ErrorMessage SetActiveLocal(bool active, bool playerCommand) final;
    ErrorMessage LaunchAction(std::uint8_t actionID, SetTargetInputData input) final;
    /// A subclass runs its own actions and hands the others to its base.
    ErrorMessage LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) override;

    bool OnTaskUIRequest(std::span<const EntityComponentTaskUIAttributes>& taskUIAttributes,
                         std::span<const std::string>& disabledTaskCodes) final;
    bool OnTaskUIClick(const EntityComponentTaskUIAttributes& /*taskAttributes*/) override { return false; }
    bool OnAwaitingTaskTargetSet(const EntityComponentTaskUIAttributes& /*taskAttributes*/,
                                 TargetData<IEntity> /*target*/) override {
        return false;
    }

protected:
    /// True to initialise while the entity does, in place of when it is complete.
    [[nodiscard]] virtual bool AllowPreEntityInit() const { return false; }
    virtual void OnInit() {}
    /// At its entity's death, which tells it twice, or when an upgrade replaces it.
    virtual void OnDisabled() {}
    virtual void OnFactionUpdateStart() {}
    virtual void OnFactionUpdateComplete() {}
    virtual void OnActiveStatusUpdated() {}
    /// Fills the two empty lists; false when it has nothing to tell the panel.
    virtual bool OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& /*taskUIAttributes*/,
                                     std::vector<std::string>& /*disabledTaskCodes*/) {
        return false;
    }

    /// Logs an error in the name of its class and entity.
    void LogError(std::string_view problem) const;

    // What the entity has told it, the same as asking the entity but without reading the entity and its
    // health, each far from the component in memory: the hooks that run for every unit in every step ask
    // these.
    /// Whether the entity has a health that is not dead.
    [[nodiscard]] bool IsEntityAlive() const { return !entityVitals.dead && entityVitals.health.IsAlive(); }
    /// `CanLaunchTask` as Entity gives it, for kinds that add nothing to it (a unit's, not a building's).
    [[nodiscard]] bool EntityCanLaunchTask() const { return entityVitals.CanLaunchTask(); }
    /// The entity's animator controller, as AnimatorController gives it.
    [[nodiscard]] IAnimatorController* EntityAnimator() const { return entityVitals.animator; }

    IGameManager* gameMgr = nullptr;
    IGameLoggingService* logger = nullptr;
    IPlayerMessageHandler* playerMsgHandler = nullptr;

private:
    void Init(IGameManager& newGameMgr, IEntity& owner);

    Ref<IEntity> entity;
    EntityVitals entityVitals;
    bool isInitialized = false;
    bool isActive = true;
    std::string code = "CHANGE_ME";
    std::vector<EntityComponentTaskUIAttributes> taskUIAttributesCache;
    std::vector<std::string> disabledTaskCodesCache;
};

} // namespace Warloom
