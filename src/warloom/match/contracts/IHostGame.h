#pragma once

#include "warloom/Forward.h"

namespace Warloom {

enum class ItemType;

/// All that the framework asks of, or tells, the game around a match. A game puts one under the match root;
/// the framework reaches it through IGameManager::Host.
class IHostGame : public virtual Engine::Component {
public:
    /// The player's units then seek targets while busy, and treat every move as an attack-move.
    [[nodiscard]] virtual bool IsAutobattleOn() const = 0;
    /// A tap that ends a drag of the camera must not select or order anything.
    [[nodiscard]] virtual bool IsBattleCameraMoving() const = 0;

    /// Once for each unit of any faction, from inside its death.
    virtual void OnUnitDead(IUnit& unit) = 0;
    /// A change was asked for a faction other than the local player's, the free one included. It is reported
    /// before it is checked, so also when it is then refused. `amount` is negative for a payment.
    virtual void OnOtherFactionResourceChange(ItemType itemType, int amount) = 0;
    /// The local player's faction is about to gain `amount`, or to pay it when it is 0 or less.
    virtual void OnLocalFactionResourceChange(ItemType itemType, int amount) = 0;
};

} // namespace Warloom
