#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// The circle of territory round a building centre.
class IBorder : public virtual Engine::Component {
public:
    /// Claims the territory for the building's faction, unless it is claimed already.
    virtual void Init(IGameManager& gameMgr, IBuilding& building) = 0;
    virtual void Disable() = 0;

    [[nodiscard]] virtual IBuilding* GetBuilding() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    /// Where territories overlap, the higher one, which is the older, counts.
    [[nodiscard]] virtual int SortingOrder() const = 0;
    /// The radius.
    [[nodiscard]] virtual float Size() const = 0;
    [[nodiscard]] float Surface() const { return Engine::Pi * (Size() * Size()); }

    /// The centre, and the buildings placed under it.
    [[nodiscard]] virtual const std::vector<Ref<IBuilding>>& BuildingsInRange() const = 0;
    [[nodiscard]] virtual const std::vector<Ref<IResource>>& ResourcesInRange() const = 0;
    [[nodiscard]] virtual const std::vector<Ref<IEntity>>& EntitiesInRange() const = 0;

    [[nodiscard]] virtual bool IsInBorder(Vector3 position) const = 0;
    [[nodiscard]] virtual bool IsBuildingAllowedInBorder(const IBuilding& building) const = 0;
};

} // namespace Warloom
