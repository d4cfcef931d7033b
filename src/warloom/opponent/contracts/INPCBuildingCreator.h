#pragma once

#include "warloom/opponent/contracts/INPCComponent.h"

namespace Warloom {

class BuildingCreationTask;
class NPCBuildingRegulator;

/// The opponent's building programme: which buildings it wants, around which of its centres.
class INPCBuildingCreator : public virtual INPCComponent {
public:
    [[nodiscard]] virtual bool IsFirstBuildingCenterInitialized() const = 0;
    [[nodiscard]] virtual IBuilding* FirstBuildingCenter() const = 0;
    /// Null when the template is missing or no data fits it; the existing one when there is one.
    virtual NPCBuildingRegulator* ActivateBuildingRegulator(IBuilding* buildingTemplate,
                                                            IBuilding* buildingCenter) = 0;
    [[nodiscard]] virtual NPCBuildingRegulator*
    GetBuildingRegulator(std::string_view buildingCode, const IBuilding* buildingCenter) const = 0;
    /// The first centre's regulator for the code that is below its maximum, and creates on demand when asked
    /// to.
    [[nodiscard]] virtual NPCBuildingRegulator*
    GetCreatableBuildingRegulatorFirst(std::string_view buildingCode, bool creatableOnDemandOnly) const = 0;
    /// Without a centre it picks one. True when a placement request was sent.
    virtual bool OnCreateBuildingRequest(std::string_view buildingCode, IBuilding* buildingCenter) = 0;
    /// The task that a request for the code would place, of the first of the faction's builders that offers
    /// it; null when none does.
    [[nodiscard]] virtual BuildingCreationTask* FindCreationTask(std::string_view buildingCode) = 0;

    /// Raised once, when it has its first centre; the centre is then FirstBuildingCenter.
    Event<INPCBuildingCreator&> FirstBuildingCenterInitialized;
};

} // namespace Warloom
