#pragma once

#include "game/app/windows/CustomPopup.h"

namespace Game {

class ShopSetConfig;
class Timer;

/// The shop window: its sale refresh, and the free coins and the free set for ads. While the free coins'
/// countdown runs, their button shows the time left in place of its price.
class ShopPopup final : public CustomPopup {
public:
    static void Describe(Engine::Class<ShopPopup>& type);

    void onShow() override { updateView(); }
    void chipsSaleRefreshAdClick();
    void chipsSaleRefreshClick();
    void freeCoinsWatch1();
    void freeCoinsWatch2();
    void freeShopSetWatch(ShopSetConfig& set);

    [[nodiscard]] static Engine::DateTime chipsSaleRefreshDate();

    /// After the sale was refreshed; and at the first showing ever, so that there is something for sale.
    Engine::CallbackList<> onChipsSaleRefreshed;

private:
    void OnFrame() override;
    void updateView();
    void refreshSale();

    Ref<SceneObject> chipsSaleRefreshAdButton;
    Ref<SceneObject> chipsSaleRefreshButton;
    Ref<SceneObject> gems2Item;
    Ref<Timer> freeCoinsTimer;
    Ref<Timer> freeShopSetTimer;
    Ref<SceneObject> freeCoinsContent;
    Ref<SceneObject> freeCoinsPrice; ///< Shown while the free coins can be taken,
    Ref<SceneObject> freeCoinsWait;  ///< and this while their countdown runs.
};

} // namespace Game
