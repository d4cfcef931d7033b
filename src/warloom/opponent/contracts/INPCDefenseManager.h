#pragma once

#include "warloom/opponent/contracts/INPCComponent.h"

namespace Warloom {

/// Answers hits on the opponent's entities: with nearby units, and by defending the territory hit.
class INPCDefenseManager : public virtual INPCComponent {
public:
    [[nodiscard]] virtual bool IsDefending() const = 0;
    [[nodiscard]] virtual IBuilding* LastDefenseCenter() const = 0;
    virtual void LaunchDefense(IBuilding* buildingCenter, bool force) = 0;
    virtual void LaunchDefense(Vector3 position, bool force) = 0;
    virtual void CancelDefense() = 0;
    virtual bool OnUnitSupportRequest(Vector3 position, IFactionEntity* target) = 0;
};

} // namespace Warloom
