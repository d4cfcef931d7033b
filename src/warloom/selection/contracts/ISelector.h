#pragma once

#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

/// Turns the player's pointer into selections and orders.
class ISelector : public virtual IPreRunGameService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override { return typeid(ISelector); }

    /// Whether a new selection joins the present one.
    [[nodiscard]] virtual bool MultipleSelectionModeEnabled() const = 0;
    /// The name of the layer of selection colliders.
    [[nodiscard]] virtual const std::string& EntitySelectionLayer() const = 0;
    /// The selection layer and the layers of the ground that can be tapped.
    [[nodiscard]] virtual LayerMask ClickableLayerMask() const = 0;
    [[nodiscard]] virtual LayerMask EntitySelectionLayerMask() const = 0;

    /// Adds the like entities around `source` to the selection.
    virtual void SelectEntitisInRange(IEntity* source, bool playerCommand) = 0;
    virtual void FlashSelection(IEntity* entity, bool isFriendly) = 0;

    /// False unless that service holds the lock.
    virtual bool Unlock(const IGameService& service) = 0;
    /// Makes the selector ignore the pointer. False while another holds the lock.
    virtual bool Lock(const IGameService& service) = 0;
};

} // namespace Warloom
