#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// A part that tells attackers where on its entity to aim.
class IAttackTargetPositionGetter : public virtual Engine::Component {
public:
    /// False until it is initialised, and for good when its fields are missing.
    [[nodiscard]] virtual bool IsSet() const = 0;
    [[nodiscard]] virtual Vector3 GetAttackTargetPosition(const IEntity* source) const = 0;
};

} // namespace Warloom
