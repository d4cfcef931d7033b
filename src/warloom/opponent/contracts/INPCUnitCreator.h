#pragma once

#include "warloom/opponent/contracts/INPCComponent.h"

namespace Warloom {

class NPCUnitRegulator;

/// Keeps the opponent's units of each regulated code coming, and makes more on request.
class INPCUnitCreator : public virtual INPCComponent {
public:
    [[nodiscard]] virtual ResourceTypeInfo* PopulationResource() const = 0;
    /// Null when the template is missing or no data fits it; the existing one when there is one.
    virtual NPCUnitRegulator* ActivateUnitRegulator(IUnit* unitTemplate) = 0;
    [[nodiscard]] virtual NPCUnitRegulator* GetActiveUnitRegulator(std::string_view unitCode) const = 0;
    virtual bool OnCreateUnitRequest(std::string_view unitCode, int requestedAmount, int& createdAmount) = 0;
};

} // namespace Warloom
