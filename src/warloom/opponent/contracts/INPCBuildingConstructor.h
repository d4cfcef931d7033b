#pragma once

#include "warloom/opponent/contracts/INPCComponent.h"

namespace Warloom {

/// Keeps the opponent's buildings built and repaired, and knows which of its entities can place which
/// building.
class INPCBuildingConstructor : public virtual INPCComponent {
public:
    /// The codes of the builders and building creators that offer it, in registration order; null for none.
    [[nodiscard]] virtual const std::vector<std::string>*
    GetBuildingCreatorCodes(std::string_view buildingCode) const = 0;
    /// A fresh draw at every call, at least 1.
    [[nodiscard]] virtual int GetTargetBuildersAmount(const IBuilding& building) const = 0;
    [[nodiscard]] virtual bool IsBuildingUnderConstruction(const IBuilding* building) const = 0;
    virtual void OnBuildingConstructionRequest(IBuilding* building, int targetBuildersAmount,
                                               int& assignedBuilders, bool forceSwitch) = 0;
};

} // namespace Warloom
