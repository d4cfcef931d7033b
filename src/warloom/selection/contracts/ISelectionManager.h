#pragma once

#include "warloom/entities/contracts/EntityType.h"
#include "warloom/match/contracts/IGameService.h"
#include "warloom/selection/contracts/SelectionType.h"

namespace Warloom {

/// The entities that are selected, grouped by code. Wherever `localPlayerFaction` is set, only those of the
/// local player count.
class ISelectionManager : public virtual IPreRunGameService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override { return typeid(ISelectionManager); }

    using Groups = OrderedMap<std::string, std::vector<Ref<IEntity>>>;

    [[nodiscard]] virtual int Count() const = 0;
    [[nodiscard]] virtual int LocalFactionCount() const = 0;
    /// Null unless the selection is exactly one squad.
    [[nodiscard]] virtual IUnitSquad* SingleSelectedUnitSquad() const = 0;

    [[nodiscard]] virtual bool IsSelected(const IEntity* entity, bool localPlayerFaction = false) const = 0;
    [[nodiscard]] virtual bool IsSelectedOnly(const IEntity* entity,
                                              bool localPlayerFaction = false) const = 0;
    [[nodiscard]] virtual IEntity* GetSingleSelectedEntity(EntityType type,
                                                           bool localPlayerFaction = false) const = 0;
    /// Leaves out the groups that do not fit. The first entity of a group decides for all of it.
    [[nodiscard]] virtual Groups GetEntitiesDictionary(EntityType type, bool localPlayerFaction) const = 0;
    /// Empty as soon as one group is foreign (with `localPlayerFaction`) or of another kind (with
    /// `exclusiveType`), so that a mixed selection takes no orders.
    [[nodiscard]] virtual std::vector<Ref<IEntity>> GetEntitiesList(EntityType type, bool exclusiveType,
                                                                    bool localPlayerFaction) const = 0;

    /// True also for an entity that was selected already, which is announced again.
    virtual bool Add(IEntity* entity, SelectionType type, bool isLocalPlayerClickSelection = false) = 0;
    /// As a multiple selection. True when at least one of them ends up selected.
    virtual bool Add(std::vector<Ref<IEntity>> entities) = 0;
    /// False when it was not selected.
    virtual bool Remove(IEntity* entity) = 0;
    virtual void Remove(std::vector<Ref<IEntity>> entities) = 0;
    virtual void RemoveAll() = 0;

    [[nodiscard]] virtual bool IsUnitSquadSelectedOnly() const = 0;
    [[nodiscard]] virtual bool IsUnitSquadSelectedOnly(const IUnitSquad* squad) const = 0;
};

} // namespace Warloom
