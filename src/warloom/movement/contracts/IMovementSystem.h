#pragma once

#include "engine/navigation/NavMesh.h"
#include "warloom/Forward.h"

namespace Warloom {

/// The navigation behind the movement service, on the same object.
class IMovementSystem : public virtual Engine::Component {
public:
    void RaiseGraphUpdated() { GraphUpdated.Raise(*this); }
    /// The nearest walkable point within `radius`. Without one, `validPosition` is `center`.
    virtual bool TryGetValidPosition(Vector3 center, float radius, Engine::NavAreaMask areaMask,
                                     Vector3& validPosition) = 0;
    /// Changes whenever the answers of TryGetValidPosition may have.
    [[nodiscard]] virtual std::uint32_t Revision() = 0;

    /// An entity's obstacle has come or gone.
    Event<IMovementSystem&> GraphUpdated;
};

} // namespace Warloom
