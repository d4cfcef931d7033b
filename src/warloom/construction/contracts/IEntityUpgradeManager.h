#pragma once

#include "warloom/construction/contracts/UpgradeElement.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

class EntityUpgrade;
struct EntityUpgradeElementSource;

/// Records which entity kinds each faction has upgraded, and replaces the living ones.
class IEntityUpgradeManager : public virtual IPreRunGameService {
public:
    using Launched = std::vector<UpgradeElement<IEntity>>;

    const std::type_info& ServiceKey() const override { return typeid(IEntityUpgradeManager); }

    /// By faction ID.
    [[nodiscard]] virtual const std::vector<Launched>& Elements() const = 0;
    /// In launch order. False, and logged, for an invalid faction.
    virtual bool TryGet(int factionID, Launched& upgradeElements) const = 0;
    [[nodiscard]] virtual bool IsLaunched(const EntityUpgrade& upgrade,
                                          const EntityUpgradeElementSource& source, int factionID) const = 0;

    virtual ErrorMessage LaunchLocal(EntityUpgrade& upgrade, const EntityUpgradeElementSource& source,
                                     int factionID) = 0;
    /// Replaces the records, and nothing else.
    virtual void ResetUpgrades(std::vector<Launched> newElements) = 0;
};

} // namespace Warloom
