/*
 * Declares the manager that launches component upgrades and keeps them in two stores, one by
 * faction and one by single instance. Launches add to the stores, and ResetUpgrades replaces both
 * at once.
 */
#pragma once

#include "warloom/construction/contracts/IEntityComponentUpgradeManager.h"

namespace Warloom {

class EntityComponentUpgradeManager final : public virtual IEntityComponentUpgradeManager {
public:
    void Init(IGameManager& manager) override;

    const std::vector<ByEntityCode>& Elements() const override { return elements; }
    const ByInstance& SourceOnlyElements() const override { return sourceOnlyElements; }
    bool TryGet(const IEntity& entity, int factionID, Launched& componentUpgrades) const override;
    bool IsLaunched(const EntityComponentUpgrade& upgrade, const EntityComponentUpgradeElementSource& source,
                    int factionID) const override;
    ErrorMessage LaunchLocal(EntityComponentUpgrade& upgrade,
                             const EntityComponentUpgradeElementSource& source, int factionID) override;
    void ResetUpgrades(std::vector<ByEntityCode> newElements, ByInstance newSourceOnlyElements) override;

private:
    using Element = UpgradeElement<IEntityComponent>;

    /// Null when nothing is recorded; an invalid faction is logged.
    [[nodiscard]] const Launched* Recorded(std::string_view entityCode, int factionID) const;
    // Checks the faction, source entity, target and repeats in that order, and logs the refusal it
    // returns.
    [[nodiscard]] ErrorMessage CanLaunch(const EntityComponentUpgrade& upgrade,
                                         const EntityComponentUpgradeElementSource& source,
                                         int factionID) const;
    // Call it only after CanLaunch has passed, as it indexes by faction and dereferences the
    // source entity.
    void LaunchForFaction(const EntityComponentUpgrade& upgrade, const Element& element, int factionID);
    void SpawnEffect(const EntityComponentUpgrade& upgrade, const IEntity& entity) const;

    // Indexed by faction ID, then by entity code.
    std::vector<ByEntityCode> elements;
    // Upgrades confined to their source instance; an entry goes when its entity dies.
    ByInstance sourceOnlyElements;
    // The three pointers are null until Init.
    IGameManager* gameMgr = nullptr;
    IGameLoggingService* logger = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
};

} // namespace Warloom
