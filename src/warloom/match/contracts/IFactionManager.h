#pragma once

#include "warloom/match/contracts/EventArgs.h"

#include <span>

namespace Warloom {

class FactionEntityAmountLimit;

/// The register of one faction's living entities, and its limits. Lists answered by value are copies; those
/// answered by reference change as entities come and go.
class IFactionManager : public virtual Engine::Tracked {
public:
    using Amounts = OrderedMap<std::string, int>;
    using Limits = std::vector<std::shared_ptr<FactionEntityAmountLimit>>;

    [[nodiscard]] virtual int FactionID() const = 0;
    [[nodiscard]] virtual IFactionSlot* Slot() const = 0;

    [[nodiscard]] virtual std::vector<Ref<IFactionEntity>> FactionEntities() const = 0;
    [[nodiscard]] virtual std::vector<Ref<IFactionEntity>>
    GetFactionEntitiesListByCode(std::string_view code) const = 0;
    /// By code. A building counts once it is built, and a count of 0 stays in the map.
    [[nodiscard]] virtual const Amounts& FactionEntityToAmount() const = 0;
    [[nodiscard]] virtual const Amounts& FactionEntityCategoryToAmount() const = 0;

    [[nodiscard]] virtual std::vector<Ref<IFactionEntity>> MainEntities() const = 0;
    [[nodiscard]] virtual std::vector<Ref<IUnit>> Units() const = 0;
    /// That share of the units that can attack, the oldest first; all of them for a negative one.
    [[nodiscard]] virtual std::vector<Ref<IUnit>> GetAttackUnits(float range = 1) const = 0;
    [[nodiscard]] virtual const std::vector<Ref<IUnit>>& WorkerUnits() const = 0;
    [[nodiscard]] virtual const std::vector<Ref<IBuilding>>& Buildings() const = 0;
    [[nodiscard]] virtual const std::vector<Ref<IBuilding>>& BuildingCenters() const = 0;
    [[nodiscard]] virtual const std::vector<Ref<IFactionEntity>>& DropOffTargets() const = 0;

    /// The limits are shared, amounts and all: factions that are given the same ones count together.
    virtual void AssignLimits(Limits newLimits) = 0;
    [[nodiscard]] virtual bool HasReachedLimit(std::string_view code,
                                               std::span<const std::string> categories) const = 0;
    [[nodiscard]] bool HasReachedLimit(std::string_view code, const std::string& category) const {
        return HasReachedLimit(code, std::span(&category, 1));
    }
    [[nodiscard]] bool HasReachedLimit(const IEntity& entity) const {
        return HasReachedLimit(entity.Code(), entity.Category());
    }

    Event<IFactionManager&, const EntityEventArgs<IFactionEntity>&> OwnFactionEntityAdded;
    Event<IFactionManager&, const EntityEventArgs<IFactionEntity>&> OwnFactionEntityRemoved;
};

} // namespace Warloom
