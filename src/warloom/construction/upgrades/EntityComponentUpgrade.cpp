/*
 * Holds the data of upgrades that swap one component of an entity, and passes a launch on to the
 * component upgrade manager. A launch arrives as an index, is resolved to an element and goes on
 * with the faction ID, so the checks and the record of launches are the manager's part.
 */
#include "warloom/construction/upgrades/EntityComponentUpgrade.h"

#include "warloom/construction/contracts/IEntityComponentUpgradeManager.h"
#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Entities.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/match/helpers/Shortcuts.h"

namespace Warloom {

void EntityComponentUpgradeElementSource::Describe(Engine::Class<EntityComponentUpgradeElementSource>& type) {
    type.Field("sourceComponentCode", &EntityComponentUpgradeElementSource::sourceComponentCode);
    type.Field("upgradeTarget", &EntityComponentUpgradeElementSource::upgradeTarget);
    type.Field("triggerUpgrades", &EntityComponentUpgradeElementSource::triggerUpgrades);
}

IEntityComponent* EntityComponentUpgradeElementSource::UpgradeTarget() const {
    return upgradeTarget ? upgradeTarget->GetComponent<IEntityComponent>() : nullptr;
}

IEntityComponent* EntityComponentUpgradeElementSource::GetSourceComponent(const IEntity* entity) const {
    IEntityComponent* component = nullptr;
    return WarloomHelper::TryGetEntityComponentWithCode(entity, sourceComponentCode, component) ? component
                                                                                                : nullptr;
}

std::string EntityComponentUpgradeElementSource::GetSourceCode(const IEntity* entity) const {
    // The code is given only if the entity really has that component; otherwise the upgrade is
    // recorded with an empty source code.
    return GetSourceComponent(entity) ? sourceComponentCode : "";
}

void EntityComponentUpgrade::Describe(Engine::Class<EntityComponentUpgrade>& type) {
    type.Base<Upgrade>();
    type.Field("upgrades", &EntityComponentUpgrade::upgrades);
}

EntityComponentUpgradeElementSource EntityComponentUpgrade::GetUpgrade(int index) const {
    if (WarloomHelper::IsValidIndex(index, upgrades)) {
        return upgrades[index];
    }
    WarloomHelper::LogError(Format(
        "[EntityComponentUprade - {0}] Unable to fetch upgrade of invalid index {1}", SourceCode(), index));
    return {};
}

void EntityComponentUpgrade::OnLaunch(IGameManager& gameMgr, int upgradeIndex, int factionID) {
    if (auto* upgradeMgr = gameMgr.GetService<IEntityComponentUpgradeManager>()) {
        // An invalid index still gets this far, as an empty element. Its target is null, which the
        // manager refuses as invalid. Without a manager service the launch does nothing.
        upgradeMgr->LaunchLocal(*this, GetUpgrade(upgradeIndex), factionID);
    }
}

} // namespace Warloom
