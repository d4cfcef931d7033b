/*
 * Holds the data of upgrades that turn one kind of entity into another, and passes a launch on to
 * the entity upgrade manager. OnLaunch resolves the index to an element and sends it on with the
 * faction ID, leaving checks and replacement to the manager.
 */
#include "warloom/construction/upgrades/EntityUpgrade.h"

#include "warloom/construction/contracts/IEntityUpgradeManager.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/match/helpers/Shortcuts.h"

namespace Warloom {

void EntityUpgradeComponentMatcherElement::Describe(
    Engine::Class<EntityUpgradeComponentMatcherElement>& type) {
    type.Field("sourceComponentCode", &EntityUpgradeComponentMatcherElement::sourceComponentCode);
    type.Field("targetComponentCode", &EntityUpgradeComponentMatcherElement::targetComponentCode);
}

void EntityUpgradeElementSource::Describe(Engine::Class<EntityUpgradeElementSource>& type) {
    type.Field("upgradeTarget", &EntityUpgradeElementSource::upgradeTarget);
    type.Field("entityComponentMatcher", &EntityUpgradeElementSource::entityComponentMatcher);
    type.Field("triggerUpgrades", &EntityUpgradeElementSource::triggerUpgrades);
}

// The target is looked up on the scene object at each call. It is null if no object is set, and
// the manager refuses to launch such an element.
IEntity* EntityUpgradeElementSource::UpgradeTarget() const {
    return upgradeTarget ? upgradeTarget->GetComponent<IEntity>() : nullptr;
}

void EntityUpgrade::Describe(Engine::Class<EntityUpgrade>& type) {
    type.Base<Upgrade>();
    type.Field("upgrades", &EntityUpgrade::upgrades);
}

EntityUpgradeElementSource EntityUpgrade::GetUpgrade(int index) const {
    if (WarloomHelper::IsValidIndex(index, upgrades)) {
        return upgrades[index];
    }
    WarloomHelper::LogError(
        Format("[EntityUprade - {0}] Unable to fetch upgrade of invalid index {1}", SourceCode(), index));
    return {};
}

void EntityUpgrade::OnLaunch(IGameManager& gameMgr, int upgradeIndex, int factionID) {
    if (auto* upgradeMgr = gameMgr.GetService<IEntityUpgradeManager>()) {
        // An invalid index arrives here as an empty element, which the manager refuses for its
        // null target.
        upgradeMgr->LaunchLocal(*this, GetUpgrade(upgradeIndex), factionID);
    }
}

} // namespace Warloom
