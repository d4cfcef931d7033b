#pragma once

#include "warloom/entities/contracts/IFactionEntity.h"

namespace Warloom {

class IBuildingHealth;
class IBuildingPlacer;
class IBuildingWorkerManager;
struct InitBuildingParameters;

/// A faction entity that is placed, and built once its health first reaches its maximum.
class IBuilding : public virtual IFactionEntity {
public:
    /// Turns a copy of a template into a placed building of the match.
    virtual void Init(IGameManager& gameMgr, const InitBuildingParameters& initParams) = 0;
    /// Turns it into the ghost that is shown while its place is chosen, and never joins the match.
    virtual void InitPlacementInstance(IGameManager& gameMgr, const InitBuildingParameters& initParams) = 0;

    [[nodiscard]] virtual bool IsBuilt() const = 0;
    [[nodiscard]] virtual bool IsPlacementInstance() const = 0;
    /// The territory that it belongs to.
    [[nodiscard]] virtual IBorder* CurrentCenter() const = 0;
    /// Its own territory, if it is a centre.
    [[nodiscard]] virtual IBorder* BorderComponent() const = 0;
    [[nodiscard]] virtual IBuildingPlacer* PlacerComponent() const = 0;
    [[nodiscard]] virtual IBuildingHealth* GetBuildingHealth() const = 0;
    [[nodiscard]] virtual IBuildingWorkerManager* GetBuildingWorkerMgr() const = 0;

    Event<IBuilding&> BuildingBuilt;
};

} // namespace Warloom
