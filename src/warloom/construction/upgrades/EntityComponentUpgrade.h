#pragma once

#include "warloom/construction/upgrades/Upgrade.h"

namespace Warloom {

struct EntityComponentUpgradeElementSource {
    static void Describe(Engine::Class<EntityComponentUpgradeElementSource>& type);

    /// The template of the new component; may be null.
    [[nodiscard]] IEntityComponent* UpgradeTarget() const;
    /// The component of `entity` that is replaced; null when it has none.
    [[nodiscard]] IEntityComponent* GetSourceComponent(const IEntity* entity) const;
    /// Its code, or an empty text.
    [[nodiscard]] std::string GetSourceCode(const IEntity* entity) const;

    std::string sourceComponentCode;
    Ref<SceneObject> upgradeTarget;
    std::vector<TriggerUpgrade> triggerUpgrades;
};

/// Replaces one component of a kind of entity, and leaves the entities themselves.
class EntityComponentUpgrade final : public Upgrade, public virtual IEntityComponentUpgrade {
public:
    static void Describe(Engine::Class<EntityComponentUpgrade>& type);

    [[nodiscard]] const std::vector<EntityComponentUpgradeElementSource>& AllUpgrades() const {
        return upgrades;
    }
    /// An invalid index is logged and gives an empty element.
    [[nodiscard]] EntityComponentUpgradeElementSource GetUpgrade(int index) const;
    [[nodiscard]] IEntityComponent* UpgradeTarget(int upgradeIndex) const override {
        return GetUpgrade(upgradeIndex).UpgradeTarget();
    }

private:
    void OnLaunch(IGameManager& gameMgr, int upgradeIndex, int factionID) override;

    std::vector<EntityComponentUpgradeElementSource> upgrades;
};

} // namespace Warloom
