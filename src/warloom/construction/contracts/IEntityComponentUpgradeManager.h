#pragma once

#include "warloom/construction/contracts/UpgradeElement.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

class EntityComponentUpgrade;
struct EntityComponentUpgradeElementSource;

/// Records which components of which entity kinds each faction has upgraded. Entities ask it as they start.
class IEntityComponentUpgradeManager : public virtual IPreRunGameService {
public:
    using Launched = std::vector<UpgradeElement<IEntityComponent>>;
    using ByEntityCode = OrderedMap<std::string, Launched>;
    using ByInstance = OrderedMap<Ref<IEntity>, Launched>;

    const std::type_info& ServiceKey() const override { return typeid(IEntityComponentUpgradeManager); }

    /// By faction ID.
    [[nodiscard]] virtual const std::vector<ByEntityCode>& Elements() const = 0;
    /// The upgrades that were applied to one entity only.
    [[nodiscard]] virtual const ByInstance& SourceOnlyElements() const = 0;
    /// Those of the entity's code, in launch order; false when there are none.
    virtual bool TryGet(const IEntity& entity, int factionID, Launched& componentUpgrades) const = 0;
    [[nodiscard]] virtual bool IsLaunched(const EntityComponentUpgrade& upgrade,
                                          const EntityComponentUpgradeElementSource& source,
                                          int factionID) const = 0;

    virtual ErrorMessage LaunchLocal(EntityComponentUpgrade& upgrade,
                                     const EntityComponentUpgradeElementSource& source, int factionID) = 0;
    /// Replaces the records, and applies those of single entities to them.
    virtual void ResetUpgrades(std::vector<ByEntityCode> newElements, ByInstance newSourceOnlyElements) = 0;
};

} // namespace Warloom
