#pragma once

#include "warloom/construction/upgrades/Upgrade.h"

namespace Warloom {

/// Names a component of the new entity that takes over the state of one of the old entity.
struct EntityUpgradeComponentMatcherElement {
    static void Describe(Engine::Class<EntityUpgradeComponentMatcherElement>& type);

    std::string sourceComponentCode;
    std::string targetComponentCode;
};

struct EntityUpgradeElementSource {
    static void Describe(Engine::Class<EntityUpgradeElementSource>& type);

    /// The template of the new kind; may be null.
    [[nodiscard]] IEntity* UpgradeTarget() const;

    Ref<SceneObject> upgradeTarget;
    std::vector<EntityUpgradeComponentMatcherElement> entityComponentMatcher;
    std::vector<TriggerUpgrade> triggerUpgrades;
};

/// Replaces one kind of unit or building by another.
class EntityUpgrade final : public Upgrade, public virtual IEntityUpgrade {
public:
    static void Describe(Engine::Class<EntityUpgrade>& type);

    /// An invalid index is logged and gives an empty element.
    [[nodiscard]] EntityUpgradeElementSource GetUpgrade(int index) const;
    [[nodiscard]] IEntity* UpgradeTarget(int upgradeIndex) const override {
        return GetUpgrade(upgradeIndex).UpgradeTarget();
    }

private:
    void OnLaunch(IGameManager& gameMgr, int upgradeIndex, int factionID) override;

    std::vector<EntityUpgradeElementSource> upgrades;
};

} // namespace Warloom
