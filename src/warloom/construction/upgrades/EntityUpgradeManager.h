/*
 * Declares the service behind IEntityUpgradeManager, which holds the list of launched upgrades,
 * hands it out, and replaces it whole through ResetUpgrades. Queries take a faction's ID, since
 * launches are kept apart by faction. Launching is split into private steps for a faction, an
 * instance, and a building or a unit.
 */
#pragma once

#include "warloom/construction/contracts/IEntityUpgradeManager.h"

namespace Warloom {

class EntityUpgradeManager final : public virtual IEntityUpgradeManager {
public:
    void Init(IGameManager& manager) override;

    // This is the member itself and not a copy, so copy it to keep a snapshot across a change.
    const std::vector<Launched>& Elements() const override { return elements; }
    bool TryGet(int factionID, Launched& upgradeElements) const override;
    bool IsLaunched(const EntityUpgrade& upgrade, const EntityUpgradeElementSource& source,
                    int factionID) const override;
    ErrorMessage LaunchLocal(EntityUpgrade& upgrade, const EntityUpgradeElementSource& source,
                             int factionID) override;
    void ResetUpgrades(std::vector<Launched> newElements) override;

private:
    struct Launch;

    [[nodiscard]] ErrorMessage CanLaunch(const EntityUpgrade& upgrade,
                                         const EntityUpgradeElementSource& source, int factionID) const;
    void LaunchForFaction(const Launch& launch);
    void UpgradeInstance(IFactionEntity& old, const Launch& launch);
    IEntity* ReplaceBuilding(IBuilding& old, const Launch& launch) const;
    IEntity* ReplaceUnit(const IUnit& old, const Launch& launch) const;

    std::vector<Launched> elements;
    IGameManager* gameMgr = nullptr;
    IGameLoggingService* logger = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
};

} // namespace Warloom
