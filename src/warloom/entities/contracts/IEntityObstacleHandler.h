#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// The part that makes others walk around its entity.
class IEntityObstacleHandler : public virtual Engine::Component {
public:
    virtual void SetActive(bool enable) = 0;
};

} // namespace Warloom
