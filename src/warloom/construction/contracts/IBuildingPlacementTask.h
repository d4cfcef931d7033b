#pragma once

#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/match/contracts/ErrorMessage.h"

namespace Warloom {

struct FactionEntityRequirement;

/// The task that asks for a building to be placed, and pays for it when it is.
class IBuildingPlacementTask : public virtual Engine::Tracked {
public:
    /// The building's template.
    [[nodiscard]] virtual IBuilding* TargetObject() const = 0;
    [[nodiscard]] virtual int FactionID() const = 0;
    [[nodiscard]] virtual const std::vector<ResourceInput>& RequiredResources() const = 0;
    [[nodiscard]] virtual const std::vector<FactionEntityRequirement>& FactionEntityRequirements() const = 0;

    [[nodiscard]] virtual ErrorMessage CanStart() = 0;
    [[nodiscard]] virtual ErrorMessage CanComplete() = 0;
    virtual void OnStart() = 0;
    virtual void OnComplete() = 0;
    virtual void OnCancel() = 0;
};

} // namespace Warloom
