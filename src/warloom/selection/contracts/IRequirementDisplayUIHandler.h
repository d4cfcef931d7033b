/*
 * Declares the service that hands out displays of a task's requirements and takes them back,
 * registered under this interface's own type.
 */
#pragma once

#include "warloom/match/contracts/IGameService.h"
#include "warloom/selection/contracts/IRequirementDisplayUI.h"

namespace Warloom {

class IRequirementDisplayUIHandler : public virtual IPreRunGameService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override {
        return typeid(IRequirementDisplayUIHandler);
    }

    /// Null without a template.
    virtual IRequirementDisplayUI* Spawn(const RequirementDisplayUISpawnInput& input) = 0;
    // Takes back a display that came from `Spawn`.
    virtual void Despawn(IRequirementDisplayUI& instance, bool destroyed = false) = 0;
};

} // namespace Warloom
