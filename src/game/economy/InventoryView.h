#pragma once

#include "game/app/windows/CustomPopup.h"

namespace Game {

class Currency;

/// What the player holds: counters that are nobody's wallet and the VIP state, read afresh whenever the
/// window is shown or becomes active (VIP reactivates it for that).
class InventoryView final : public CustomPopup {
public:
    static void Describe(Engine::Class<InventoryView>& type);

    void onShow() override { updateView(); }
    void updateView() const;

private:
    std::vector<Ref<Currency>> balances; ///< Counters of their own, which must not be among the game root's.
    Ref<SceneObject> vipActive;
    Ref<SceneObject> vipInactive;
};

} // namespace Game
