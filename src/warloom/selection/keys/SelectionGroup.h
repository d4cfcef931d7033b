#pragma once

#include "warloom/entities/contracts/EntityType.h"
#include "warloom/selection/contracts/ISelectionGroup.h"

namespace Warloom {

class ControlType;
class IGameControlsManager;

/// One numbered group, configured in the list of the SelectionGroupHandler.
class SelectionGroup final : public ISelectionGroup {
public:
    static void Describe(Engine::Class<SelectionGroup>& type);

    /// Answers whether it has a key.
    bool Init(int index, IGameManager& gameMgr);

    [[nodiscard]] std::vector<Ref<IEntity>> Entities() const override;
    [[nodiscard]] bool HasKey() const override { return key != nullptr; }

    bool Update(SelectionGroupAction action, bool requireKey) override;

    void Add(std::vector<Ref<IEntity>> entities) override;
    bool Add(IEntity* entity) override;
    void Remove(std::vector<Ref<IEntity>> entities) override;
    void Remove(IEntity* entity) override;
    void RemoveAll() override { Remove(Entities()); }

private:
    [[nodiscard]] bool Admits(const IEntity& entity) const;
    [[nodiscard]] std::vector<Ref<IEntity>> AllowedSelection() const;
    void Recall();
    /// Takes it out of the group without telling anyone.
    void Release(IEntity& entity);

    void HandleEntityDead(IEntity& entity) { Remove(&entity); }
    void HandleFactionUpdateComplete(IEntity& entity);

    Ref<ControlType> key;
    EntityType allowedEntityTypes = EntityType::none;
    bool maxAmountEnabled = false;
    int maxAmount = 20;
    bool forceSameType = false; ///< It holds entities of one code only.

    std::vector<Ref<IEntity>> current; ///< May hold entities that were cleared off the field without dying.
    ISelectionManager* selectionMgr = nullptr;
    IGameControlsManager* controls = nullptr;
};

} // namespace Warloom
