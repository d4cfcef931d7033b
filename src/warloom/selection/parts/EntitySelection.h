#pragma once

#include "warloom/entities/contracts/IEntityInitializable.h"
#include "warloom/hud/contracts/AudioClipFetcher.h"
#include "warloom/selection/contracts/IEntitySelection.h"

namespace Warloom {

class EntitySelectionCollider;

/// Decides whether its entity may be selected, announces that it is, and turns a tap on it into orders.
class EntitySelection : public virtual IEntitySelection, public virtual IEntityPreInitializable {
public:
    static void Describe(Engine::Class<EntitySelection>& type);

    void OnEntityPreInit(IGameManager& gameMgr, IEntity& owner) override;
    void Disable() override { OnDisabled(); }

    [[nodiscard]] IEntity* GetEntity() const override { return entity; }
    [[nodiscard]] bool IsActive() const override { return isActive; }
    void SetIsActive(bool value) override { isActive = value; }
    [[nodiscard]] bool SelectOwnerOnly() const override { return selectOwnerOnly; }
    void SetSelectOwnerOnly(bool value) override { selectOwnerOnly = value; }
    [[nodiscard]] bool CanSelect() const override;
    [[nodiscard]] bool IsSelected() const override { return isSelected; }

    void OnSelected(const EntitySelectionEventArgs& args) override;
    void OnDeselected(const EntityDeselectionEventArgs& args) override;
    void OnAwaitingTaskAction(EntityComponentTaskUIAttributes taskAttributes) override;
    void OnDirectAction() override;
    [[nodiscard]] bool IsSelectionCollider(const Engine::Collider& collider) const override;
    void PlaySFX() override;

protected:
    [[nodiscard]] virtual bool ExtraSelectCondition() const { return true; }
    virtual void OnInit() {}
    virtual void OnDisabled() {}

private:
    std::vector<Ref<EntitySelectionCollider>> selectionColliders;
    bool isActive = true;
    bool selectOwnerOnly = false;
    AudioClipFetcher selectionAudio;

    Ref<IEntity> entity;
    bool isSelected = false;
    ISelectionManager* selectionMgr = nullptr;
    IGameAudioManager* audioMgr = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
};

// A unit and a resource are selected like any entity. The classes tell a template's reader which kind it is.
class UnitSelection final : public EntitySelection {};
class ResourceSelection final : public EntitySelection {};

} // namespace Warloom
