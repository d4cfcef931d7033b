#pragma once

#include "warloom/entities/components/EntityComponentBase.h"
#include "warloom/entities/contracts/IEntityTargetComponent.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/entities/contracts/TargetEntityFinderData.h"
#include "warloom/hud/contracts/AudioClipFetcher.h"

namespace Warloom {

class EntityComponentTaskUIAsset;
class TargetEntityFinder;

/// Holds one target for a unit or a building: it sends and applies orders, stops, and may look for targets by
/// itself. Derive from it through FactionEntityTargetComponent, which adds the kind of the target.
class TargetComponentBase : public EntityComponentBase, public virtual IEntityTargetComponent {
public:
    static void Describe(Engine::Class<TargetComponentBase>& type);

    TargetComponentBase();
    ~TargetComponentBase() override;

    int Priority() const final { return priority; }
    const SetTargetInputData& TargetInputData() const final { return targetInputData; }
    EntityTargetComponentData GetTargetData() const final;
    bool HasTarget() const override { return target.instance != nullptr; }
    bool RequireIdleEntity() const override { return requireIdleEntity; }
    bool CanSearch() const override { return true; }
    Engine::AudioClip* OrderAudio() final;
    [[nodiscard]] virtual bool IsOfTargetKind(const IEntity* candidate) const = 0;
    /// The faction whose every member IsTargetValidOnSearch refuses, if there is one: a search passes over
    /// them without reading them.
    [[nodiscard]] virtual std::optional<int> FactionRefusedOnSearch() const { return std::nullopt; }

    /// Null unless `targetFinderData` enables one.
    [[nodiscard]] TargetEntityFinder* TargetFinder() const { return targetFinder.get(); }
    /// The finder's live settings, or the configured ones when there is no finder.
    [[nodiscard]] TargetEntityFinderData TargetFinderData() const;
    /// Seconds until the next search; -1 without a finder.
    [[nodiscard]] float TargetFinderCurrReloadValue() const;

    bool CanStopOnSetIdleSource(IEntityTargetComponent& /*idleSource*/) const override { return true; }
    void Stop() final;

    using IEntityTargetComponent::SetTarget;
    using IEntityTargetComponent::SetTargetLocal;
    ErrorMessage IsTargetValidOnSearch(const SetTargetInputData& testInput) override {
        return IsTargetValid(testInput);
    }
    /// Tests nothing: the target is tested when the order is applied.
    ErrorMessage SetTarget(SetTargetInputData input) override;
    ErrorMessage SetTargetLocal(SetTargetInputData input) override;

    void HandleComponentUpgrade(IEntityComponent& sourceEntityComponent) override;
    bool OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) override;
    bool OnAwaitingTaskTargetSet(const EntityComponentTaskUIAttributes& taskAttributes,
                                 TargetData<IEntity> picked) override;

protected:
    virtual void OnTargetInit() {}
    /// Once, however often the component is disabled.
    virtual void OnTargetDisabled() {}
    /// `source` is of the same class as this component.
    virtual void OnComponentUpgraded(TargetComponentBase& /*source*/) {}
    virtual void OnTargetActiveStatusUpdated() {}
    /// Whether Stop does its work when there is no target.
    [[nodiscard]] virtual bool CanStopOnNoTarget() const { return true; }
    /// The target's instance is cleared by now, and kept in `lastTarget`.
    virtual void OnStop() {}
    virtual void OnSetTargetError(const SetTargetInputData& /*input*/, ErrorMessage /*errorMsg*/) {}
    virtual void OnTargetPreLocked(bool /*playerCommand*/, const TargetData<IEntity>& /*newTarget*/,
                                   bool /*sameTarget*/) {}
    virtual void OnTargetPostLocked(const SetTargetInputData& /*input*/, bool /*sameTarget*/) {}

    void OnInit() override;
    void OnDisabled() override;
    void OnFactionUpdateStart() override { Stop(); }
    void OnActiveStatusUpdated() override;
    bool OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                             std::vector<std::string>& disabledTaskCodes) override;

    [[nodiscard]] bool IsDisabled() const { return isDisabled; }
    /// Offers the order to the entity's task queue: the queue's answer, or none when it is a direct order.
    [[nodiscard]] std::optional<ErrorMessage> TryAddToTasksQueue(const SetTargetInputData& input);
    /// Tells the player why an order of theirs was refused; nothing for anybody else's order.
    void ReportRefusal(const SetTargetInputData& input, ErrorMessage reason) const;
    void RaiseTargetUpdated();
    /// Whether `taskAttributes` is the button of `task`, which may be null.
    [[nodiscard]] static bool IsTask(const EntityComponentTaskUIAsset* task,
                                     const EntityComponentTaskUIAttributes& taskAttributes);

    Ref<IFactionEntity> factionEntity;
    TargetData<IEntity> target; ///< Its instance is always of the component's kind.
    TargetData<IEntity> lastTarget;
    SetTargetInputData targetInputData;
    Ref<EntityComponentTaskUIAsset> setTargetTaskUI;

    IInputManager* inputMgr = nullptr;
    IGameAudioManager* audioMgr = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
    IEffectObjectPool* effectObjPool = nullptr;
    ISelector* selector = nullptr;
    ITaskManager* taskMgr = nullptr;
    IMovementManager* mvtMgr = nullptr;
    IGridSearchHandler* gridSearch = nullptr;
    IResourceManager* resourceMgr = nullptr;

private:
    bool isDisabled = false;
    bool requireIdleEntity = true;
    int priority = 0;
    std::unique_ptr<TargetEntityFinder> targetFinder;
    TargetEntityFinderData targetFinderData;
    AudioClipFetcher orderAudio;
};

} // namespace Warloom
