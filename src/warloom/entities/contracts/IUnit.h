#pragma once

#include "warloom/entities/contracts/IFactionEntity.h"

namespace Warloom {

class IBuilder;
class ICarriableUnit;
class IDropOffSource;
class IResourceCollector;
class IUnitHealth;
struct InitUnitParameters;

/// A faction entity that can move.
class IUnit : public virtual IFactionEntity {
public:
    /// Turns a copy of a template into a unit of the match. It is complete when this returns.
    virtual void Init(IGameManager& gameMgr, const InitUnitParameters& initParams) = 0;

    [[nodiscard]] virtual IRallypoint* SpawnRallypoint() const = 0;
    [[nodiscard]] virtual IEntityComponent* CreatorEntityComponent() const = 0;
    [[nodiscard]] virtual IDropOffSource* GetDropOffSource() const = 0;
    [[nodiscard]] virtual IResourceCollector* CollectorComponent() const = 0;
    [[nodiscard]] virtual IBuilder* BuilderComponent() const = 0;
    [[nodiscard]] virtual ICarriableUnit* GetCarriableUnit() const = 0;
    [[nodiscard]] virtual IUnitHealth* GetUnitHealth() const = 0;
    [[nodiscard]] virtual IUnitSquad* Squad() = 0;
};

} // namespace Warloom
