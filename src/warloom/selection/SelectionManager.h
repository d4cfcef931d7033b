#pragma once

#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

/// How entities of one kind join a selection.
struct EntitySelectionOptions {
    static void Describe(Engine::Class<EntitySelectionOptions>& type);

    EntityType entityType = EntityType::none;
    bool allowMultiple = false;
    bool exclusive = false; ///< A selection that holds this kind admits no other.
};

/// Holds the selection. The entities' own selection parts raise the events, and their handlers may select and
/// deselect in turn, so every change is complete before it is announced.
class SelectionManager final : public virtual ISelectionManager {
public:
    static void Describe(Engine::Class<SelectionManager>& type);

    void Init(IGameManager& gameMgr) override;

    [[nodiscard]] int Count() const override;
    [[nodiscard]] int LocalFactionCount() const override;
    [[nodiscard]] IUnitSquad* SingleSelectedUnitSquad() const override;

    [[nodiscard]] bool IsSelected(const IEntity* entity, bool localPlayerFaction) const override;
    [[nodiscard]] bool IsSelectedOnly(const IEntity* entity, bool localPlayerFaction) const override;
    [[nodiscard]] IEntity* GetSingleSelectedEntity(EntityType type, bool localPlayerFaction) const override;
    [[nodiscard]] Groups GetEntitiesDictionary(EntityType type, bool localPlayerFaction) const override;
    [[nodiscard]] std::vector<Ref<IEntity>> GetEntitiesList(EntityType type, bool exclusiveType,
                                                            bool localPlayerFaction) const override;

    bool Add(IEntity* entity, SelectionType type, bool isLocalPlayerClickSelection) override;
    bool Add(std::vector<Ref<IEntity>> entities) override;
    bool Remove(IEntity* entity) override;
    void Remove(std::vector<Ref<IEntity>> entities) override;
    void RemoveAll() override;

    [[nodiscard]] bool IsUnitSquadSelectedOnly() const override {
        return SingleSelectedUnitSquad() != nullptr;
    }
    [[nodiscard]] bool IsUnitSquadSelectedOnly(const IUnitSquad* squad) const override;

private:
    SelectedType AddInternal(IEntity* entity, SelectionType type);
    [[nodiscard]] const EntitySelectionOptions* OptionsFor(EntityType kind) const;
    [[nodiscard]] bool MustReplaceSelection(EntityType kind) const;
    /// The groups, without entities whose objects were destroyed while they were selected.
    [[nodiscard]] Groups& LiveGroups() const;
    void HandleUnitSquadSelectionUpdated(IUnitSquad& squad);

    std::vector<EntitySelectionOptions> selectionOptions;

    mutable Groups selectionDic; ///< No group is empty.
    EntityType lastSelectedEntityType = EntityType::all;
    bool isCurrSelectionExclusive = false;
    std::vector<Ref<IUnitSquad>> selectedUnitSquads;
    ISelector* selector = nullptr;
};

} // namespace Warloom
