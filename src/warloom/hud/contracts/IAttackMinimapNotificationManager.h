#pragma once

#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

/// Warnings on the minimap where the local player's entities are hurt.
class IAttackMinimapNotificationManager : public virtual IPreRunGameService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override {
        return typeid(IAttackMinimapNotificationManager);
    }

    /// False while a warning shows within reach of the point, on the minimap canvas.
    [[nodiscard]] virtual bool CanSpawn(Vector3 localPoint) = 0;
    /// A warning where an entity at this world position was hurt, unless one shows close by.
    virtual void Spawn(Vector3 attackPosition) = 0;
};

} // namespace Warloom
