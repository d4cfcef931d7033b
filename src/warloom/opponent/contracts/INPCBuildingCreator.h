#pragma once

#include "warloom/opponent/contracts/INPCComponent.h"

namespace Warloom {

class INPCRegulator;

/// The opponent's building programme: which buildings it wants, around which of its centres.
class INPCBuildingCreator : public virtual INPCComponent {
public:
    [[nodiscard]] virtual bool IsFirstBuildingCenterInitialized() const = 0;
    [[nodiscard]] virtual IBuilding* FirstBuildingCenter() const = 0;
    /// Null when the template is missing or no data fits it.
    virtual INPCRegulator* ActivateBuildingRegulator(IBuilding* buildingTemplate,
                                                     IBuilding* buildingCenter) = 0;
    /// Without a centre it picks one.
    virtual bool OnCreateBuildingRequest(std::string_view buildingCode, IBuilding* buildingCenter) = 0;

    /// Raised once, when it has its first centre; the centre is then FirstBuildingCenter.
    Event<INPCBuildingCreator&> FirstBuildingCenterInitialized;
};

} // namespace Warloom
