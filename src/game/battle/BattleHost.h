#pragma once

#include "game/Forward.h"
#include "warloom/match/contracts/IHostGame.h"

namespace Game {

/// The game's side of what the framework asks and reports. It stands under the match root.
class BattleHost final : public virtual Warloom::IHostGame {
public:
    bool IsAutobattleOn() const override;
    bool IsBattleCameraMoving() const override;
    void OnUnitDead(Warloom::IUnit& unit) override;
    /// In the arena, half of the enemy's coin awards go to its pool.
    void OnOtherFactionResourceChange(ItemType itemType, int amount) override;
    /// Mirrors the match's resources into the wallet. Deliberately lopsided: losses count in full, coin gains
    /// at 30 per cent, gem gains not at all.
    void OnLocalFactionResourceChange(ItemType itemType, int amount) override;
};

} // namespace Game
