#pragma once

#include "game/Forward.h"

namespace Game {

class ShopSetPanel;
class Timer;

/// What the shop's rows do. Most rows pass themselves, and their texts "Price/Value/Text" and "Title/Text"
/// are the price and the amount: what the player sees is what is charged and granted.
class ShopController final : public Engine::Component {
public:
    static void Describe(Engine::Class<ShopController>& type);

    /// Opens the shop and scrolls to "Coins", "Energy", "Gems" or "ChipsSale".
    void showShop(std::string_view section);
    void OpenChipSale() { showShop("ChipsSale"); }

    void buyEnergy100(SceneObject& row);
    void buyEnergyPack(SceneObject& row) const;
    void showAdEnergy10(SceneObject& row);
    void showAdPiggy(SceneObject& row);
    void buyCoins(SceneObject& row);
    void addCoins(int position);
    /// The grant of a gem row's store purchase.
    void addGems(int position);
    /// The grant of a store purchase whose button is gone, as after a scene load, when `buyer` was a gem row
    /// of a shop: the row of that name in this scene's shop grants it, as the gem window's step is not what a
    /// row sells. False for any other buyer.
    static bool addGemsOfGoneRow(std::string_view buyer);
    void buyItem(SceneObject& row);
    void itemInfoShow() const;

    /// The grant of a set's store purchase: the unsold one-shot set of that product, else a repeatable one.
    static void BuyShopSet(std::string_view buyId);

    /// The energy of an ad: the first ever gives more, and the markers that say so go.
    static int takeAdEnergy();
    static void playPurchaseSound();

    /// Shows the free set's timer or its ad button, and what of the sets is sold.
    void refreshSets() const;

    static inline Instance<ShopController> instance;
    /// Where the last shop that woke has its gem rows, within its scene.
    static inline AppStatic<std::string> gemRowsPath;

private:
    void OnWake() override;
    void OnFirstFrame() override { updateViewBoostersSale(); }
    /// Only logs: nothing stores a boosters sale yet.
    static void updateViewBoostersSale();
    Routine scrollTo(std::string scrolled);
    /// Logs what is wrong with a row's number.
    static std::optional<int> number(const SceneObject& row, std::string_view path);

    Ref<SceneObject> chipsSaleContent;
    Ref<SceneObject> boostersSaleContent;
    Ref<SceneObject> setsContent;
    Ref<SceneObject> coinsContent; ///< Its parent is the list that scrolls.
    Ref<SceneObject> gemsContent;
    Ref<SceneObject> energyContent;
    std::vector<Ref<ShopSetPanel>> _shopSetsList;
    std::vector<Ref<Timer>> timers; ///< Of the free coins and the free set.
};

} // namespace Game
