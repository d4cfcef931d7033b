#pragma once

#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

/// Makes the main camera follow the selected entities, one after another.
class ISelectionCameraFollower : public virtual IPreRunGameService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override {
        return typeid(ISelectionCameraFollower);
    }

    virtual void FollowNextEntity() = 0;
    virtual void ResetTarget() = 0;
};

} // namespace Warloom
