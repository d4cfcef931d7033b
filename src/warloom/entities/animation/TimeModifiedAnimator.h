#pragma once

#include "warloom/entities/animation/AnimatorPace.h"
#include "warloom/entities/contracts/IEntityInitializable.h"

namespace Warloom {

/// Makes the animator beside it, somewhere on an entity, follow the speed of the match.
class TimeModifiedAnimator final : public virtual IEntityPostInitializable {
public:
    void OnEntityPostInit(IGameManager& gameMgr, IEntity& entity) override;
    void Disable() override { pace.Stop(); }

private:
    void OnDestroy() override { pace.Stop(); }

    AnimatorPace pace;
};

} // namespace Warloom
