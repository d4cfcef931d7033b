#pragma once

#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/entities/contracts/IEntityComponentTaskInput.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/contracts/FactionEntityRequirement.h"
#include "warloom/match/contracts/FactionTypeInfo.h"
#include "warloom/selection/contracts/EntityComponentTaskUIData.h"

namespace Warloom {

class EntityComponentTaskUIAsset;

/// The plain task entry, and the base of the others. It is paid for when it completes and not before, so
/// a cancellation has nothing to refund.
class EntityComponentTaskInputBase : public virtual IEntityComponentTaskInput {
public:
    static void Describe(Engine::Class<EntityComponentTaskInputBase>& type);

    void Init(IEntityComponent& component, int taskID, IGameManager& gameMgr) final;
    void Enable();
    void Disable() final;
    bool IsInitialized() const final { return isInitialized; }
    bool IsEnabled() const final { return isEnabled; }

    IEntity* GetEntity() const final;
    IEntityComponent* SourceComponent() const final { return sourceComponent; }
    int ID() const final { return id; }
    SceneObject* Object() const override { return nullptr; }

    std::string Title() const final { return taskTitle; }
    const EntityComponentTaskUIData& Data() const final;
    const EntityComponentLockedTaskUIData& MissingRequirementData() const final {
        return missingRequirementData;
    }
    const std::vector<ResourceInput>& RequiredResources() const override { return requiredResources; }
    const std::vector<FactionEntityRequirement>& FactionEntityRequirements() const override {
        return factionEntityRequirements;
    }
    bool IsFactionTypeAllowed(const FactionTypeInfo* factionType) const final {
        return allowedFactionTypes.IsValidTarget(factionType);
    }

    int LaunchTimes() const final { return launchTimes; }
    int PendingAmount() const final { return pendingAmount; }

    ErrorMessage CanStart() override { return CanComplete(); }
    void OnStart() override;
    void OnCancel() override;
    ErrorMessage CanComplete() override;
    void OnComplete() override;

protected:
    virtual void OnInit() {}
    // Only when the flag changes.
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}

    /// Null while its entity is free.
    [[nodiscard]] IFactionManager* FactionMgr() const;
    /// Logs an error in the name of its class.
    void LogError(std::string_view problem) const;

private:
    std::string taskTitle = "Task Title";
    Ref<EntityComponentTaskUIAsset> taskUI;
    FactionTypeTargetPicker allowedFactionTypes;
    std::vector<ResourceInput> requiredResources;
    std::vector<FactionEntityRequirement> factionEntityRequirements;
    EntityComponentLockedTaskUIData missingRequirementData{.color = {255, 76, 76}}; ///< Clamped when drawn.
    CallbackList<> onComplete;

    bool isInitialized = false;
    bool isEnabled = false;
    int id = 0;
    int launchTimes = 0;   ///< Starts that were not cancelled.
    int pendingAmount = 0; ///< Starts that are neither cancelled nor complete.
    Ref<IEntityComponent> sourceComponent;
    IResourceManager* resourceMgr = nullptr;
};

} // namespace Warloom
