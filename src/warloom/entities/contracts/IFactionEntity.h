#pragma once

#include "warloom/entities/contracts/IEntity.h"

namespace Warloom {

class IBuildingCreator;
class IDropOffTarget;
class IFactionEntityHealth;
class IResourceGenerator;
class IUnitCarrier;
struct ResourceInput;

/// An entity that can belong to a faction: a unit or a building.
class IFactionEntity : public virtual IEntity {
public:
    /// Null while it is free.
    [[nodiscard]] virtual IFactionManager* FactionMgr() const = 0;
    [[nodiscard]] virtual bool IsMainEntity() const = 0;
    [[nodiscard]] virtual bool IsFactionLocked() const = 0;
    /// What its faction gets when it is created, or built.
    [[nodiscard]] virtual const std::vector<ResourceInput>& InitResources() const = 0;
    /// What its faction gets when it dies or changes sides.
    [[nodiscard]] virtual const std::vector<ResourceInput>& DisableResources() const = 0;

    [[nodiscard]] virtual const std::vector<Ref<IResourceGenerator>>& ResourceGenerators() const = 0;
    [[nodiscard]] virtual IFactionEntityHealth* GetFactionEntityHealth() const = 0;
    [[nodiscard]] virtual IBuildingCreator* GetBuildingCreator() const = 0;
    [[nodiscard]] virtual IRallypoint* GetRallypoint() const = 0;
    [[nodiscard]] virtual IDropOffTarget* GetDropOffTarget() const = 0;
    [[nodiscard]] virtual IUnitCarrier* GetUnitCarrier() const = 0;
};

} // namespace Warloom
