#pragma once

#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/contracts/IGameService.h"

namespace Engine {
class AnimatorOverrideController;
} // namespace Engine

namespace Warloom {

struct InitUnitParameters;

/// Knows every living unit, creates units, and reports each death to the host game.
class IUnitManager : public virtual IPreRunGameService {
public:
    const std::type_info& ServiceKey() const override { return typeid(IUnitManager); }

    // Live views, in the order of creation: copy one before doing anything that can kill.
    [[nodiscard]] virtual const std::vector<Ref<IUnit>>& AllUnits() const = 0;
    [[nodiscard]] virtual const std::vector<Ref<IUnit>>& FreeUnits() const = 0;

    [[nodiscard]] virtual Color FreeUnitColor() const = 0;
    /// What a unit's animator falls back to; may be null.
    [[nodiscard]] virtual Engine::AnimatorOverrideController* DefaultAnimController() const = 0;

    virtual ErrorMessage CreateUnit(IUnit& unitTemplate, Vector3 spawnPosition, Quaternion spawnRotation,
                                    const InitUnitParameters& initParams) = 0;
    /// One unit, or all those of a squad.
    virtual std::vector<IUnit*> CreateUnitLocal(IUnit& unitTemplate, Vector3 spawnPosition,
                                                Quaternion spawnRotation,
                                                const InitUnitParameters& initParams) = 0;
};

} // namespace Warloom
