#pragma once

#include "game/Forward.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Game {

class Item;

/// A row that sells a catalogue item from a stock, which is kept under the row's name.
class ShopItem final : public Engine::Component {
public:
    static void Describe(Engine::Class<ShopItem>& type);

    /// Fills the stock with the configured count.
    void setDefaultCounts();
    /// Tells what the item on sale contains.
    void showContent() const;
    void refresh();

    [[nodiscard]] int left() const { return stored(left_, "LEFT", -1); }
    void setLeft(int value) { store(left_, "LEFT", value); }
    [[nodiscard]] int forAd() const { return stored(forAd_, "FOR_AD", 0); }
    void setForAd(int value) { store(forAd_, "FOR_AD", value); }
    [[nodiscard]] int forCoins() const { return stored(forCoins_, "FOR_COINS", 0); }
    void setForCoins(int value) { store(forCoins_, "FOR_COINS", value); }

    Ref<Item> item; ///< What it sells.

private:
    void OnFirstFrame() override { refresh(); }
    void OnEnable() override { updateLeftText(); }
    void updateLeftText();
    [[nodiscard]] bool inSaleSection() const;
    [[nodiscard]] std::string key(std::string_view what) const;
    int stored(std::optional<int>& cache, std::string_view what, int fallback) const;
    void store(std::optional<int>& cache, std::string_view what, int value);

    int count = 0;
    Ref<Engine::Text> leftText;
    Ref<Engine::Text> soldText;
    Ref<SceneObject> priceButton;
    Ref<SceneObject> adButton;
    Ref<SceneObject> badge;
    Ref<SceneObject> _inactiveImageGO;

    mutable std::optional<int> left_, forAd_, forCoins_;
};

/// The price of energy in gems, which climbs with each purchase of a day.
class EnergyShopItem final : public Engine::Component {
public:
    static void Describe(Engine::Class<EnergyShopItem>& type);

    [[nodiscard]] static int price();
    static void setNextPrice();

    static constexpr std::array Prices{5, 10, 15, 20, 30, 40, 50};
    static inline Instance<EnergyShopItem> instance;

private:
    void OnEnable() override { instance = this; }
    [[nodiscard]] static int priceCounter();
};

/// A store row of gems, which shows its amount with 30 per cent more until the player bought a row this far
/// down.
class ShopIAP final : public Engine::Component {
public:
    static void Describe(Engine::Class<ShopIAP>& type);

    [[nodiscard]] static int withFirstPurchaseBonus(int amount);

private:
    void OnFirstFrame() override;
    void OnEnable() override;

    Ref<SceneObject> title;
    Ref<SceneObject> firstPurchase;
    Ref<Engine::Text> titleText;
    Ref<Engine::Text> valueText;
    Ref<Engine::Text> oldValueText;
};

} // namespace Game
