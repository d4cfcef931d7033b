/*
 * Refreshes a window of stand-alone counters from the stored balances and switches between two
 * objects by the VIP state.
 */
#include "game/economy/InventoryView.h"

#include "game/economy/Currency.h"
#include "game/economy/shop/VipController.h"

namespace Game {

void InventoryView::Describe(Engine::Class<InventoryView>& type) {
    type.Field("balances", &InventoryView::balances);
    type.Field("vipActive", &InventoryView::vipActive).Required();
    type.Field("vipInactive", &InventoryView::vipInactive).Required();
    type.Action("updateView", &InventoryView::updateView);
}

void InventoryView::updateView() const {
    for (const Ref<Currency>& balance : balances) {
        if (balance) {
            // The wallet may have changed it since: show where it is now, without counting.
            balance->reload();
            // This must follow reload, or value could still give the balance remembered from
            // before. With both ends of the count equal, the number has nothing to run through.
            balance->visualValue = balance->value();
            balance->updateView(0);
        }
    }
    const bool vip = VipController::vip.get() != 0;
    vipActive->SetActive(vip);
    vipInactive->SetActive(!vip);
}

} // namespace Game
