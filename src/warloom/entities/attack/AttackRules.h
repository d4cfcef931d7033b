#pragma once

#include "warloom/entities/contracts/EntityTargetPicker.h"
#include "warloom/entities/contracts/IEntity.h"

#include <optional>

namespace Warloom {

/// Whom an attack may hit, whatever state the attack is in. It still answers once the attacker is destroyed.
class AttackRules final : public Engine::Tracked {
public:
    void Init(IGameManager& newGameMgr, const IAttackComponent& attack);

    [[nodiscard]] ErrorMessage Test(const IFactionEntity& target) const;
    /// Whether Test refuses the target as one of the attacker's side; it refuses it then whatever else holds.
    [[nodiscard]] bool RefusesAsFriendly(const IFactionEntity& target) const;
    /// The faction whose every member RefusesAsFriendly refuses, unless it engages friends.
    [[nodiscard]] std::optional<int> RefusedFaction() const {
        return engageFriendly ? std::nullopt : std::optional<int>(factionID);
    }
    /// Null once it is destroyed.
    [[nodiscard]] IEntity* Attacker() const { return attacker; }

private:
    void RememberFaction() { factionID = attacker->FactionID(); }

    IGameManager* gameMgr = nullptr;
    Ref<IEntity> attacker;
    int factionID = -1;
    bool engageFriendly = false;
    AttackTargetPicker picker;
};

} // namespace Warloom
