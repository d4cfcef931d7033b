#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// A component that describes what an entity, or a part of it, can become.
class IUpgrade : public virtual ISceneComponent {
public:
    [[nodiscard]] virtual IFactionEntity* SourceEntity() const = 0;
};

class IEntityUpgrade : public virtual IUpgrade {
public:
    /// The template of the new kind; null when it is unset or the index is invalid.
    [[nodiscard]] virtual IEntity* UpgradeTarget(int upgradeIndex) const = 0;
};

class IEntityComponentUpgrade : public virtual IUpgrade {
public:
    /// The template of the new component; null when it is unset or the index is invalid.
    [[nodiscard]] virtual IEntityComponent* UpgradeTarget(int upgradeIndex) const = 0;
};

} // namespace Warloom
