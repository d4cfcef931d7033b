#pragma once

#include "engine/ui/Text.h"
#include "game/app/SaveController.h"
#include "game/app/windows/CustomPopup.h"

namespace Engine {
class StoreButton;
} // namespace Engine

namespace Game {

/// A window that offers one pack of a currency at a time: the next step of the player's buying history.
class PackPopup : public CustomPopup {
public:
    static void Describe(Engine::Class<PackPopup>& type);

    void onShow() override { updateView(); }
    void buyClick() const;

    static constexpr std::array<float, 7> Prices{0.99F, 1.99F, 4.99F, 9.99F, 19.99F, 49.99F, 99.99F};
    static constexpr int Steps = static_cast<int>(Prices.size());

protected:
    [[nodiscard]] virtual ItemType kind() const = 0;
    [[nodiscard]] virtual StoredInt& step() const = 0;
    [[nodiscard]] virtual const std::array<int, Steps>& amounts() const = 0;
    [[nodiscard]] virtual std::string_view productPrefix() const = 0;
    /// Adds the pack of the current step, moves to the next one and hides the window.
    static void grant(ItemType kind, StoredInt& step, const std::array<int, Steps>& amounts,
                      std::string_view window);

    Ref<Engine::Text> amountText; ///< Named for the currency by each window.

private:
    void updateView() const;

    Ref<Engine::Text> priceText;
    Ref<Engine::Text> oldPriceText;
    Ref<SceneObject> images; ///< One child for each step.
    Ref<Engine::StoreButton> iapButton;
};

class GemsPopup final : public PackPopup {
public:
    static void Describe(Engine::Class<GemsPopup>& type) {
        type.Base<PackPopup>();
        type.Field("gemsText", &GemsPopup::amountText).Required();
    }

    static void buy();

    static constexpr std::array<int, Steps> Amounts{100, 200, 500, 1000, 2000, 5000, 10000};
    static inline StoredInt gemsIapId{"GEMS_IAP_ID", 1};

private:
    [[nodiscard]] ItemType kind() const override { return ItemType::Gem; }
    [[nodiscard]] StoredInt& step() const override { return gemsIapId; }
    [[nodiscard]] const std::array<int, Steps>& amounts() const override { return Amounts; }
    [[nodiscard]] std::string_view productPrefix() const override { return "gems"; }
};

class CoinsPopup final : public PackPopup {
public:
    static void Describe(Engine::Class<CoinsPopup>& type) {
        type.Base<PackPopup>();
        type.Field("coinsText", &CoinsPopup::amountText).Required();
    }

    static void buy();

    static constexpr std::array<int, Steps> Amounts{1000, 2000, 5000, 10000, 20000, 50000, 100000};
    static inline StoredInt coinsIapId{"COINS_IAP_ID", 1};

private:
    [[nodiscard]] ItemType kind() const override { return ItemType::Coin; }
    [[nodiscard]] StoredInt& step() const override { return coinsIapId; }
    [[nodiscard]] const std::array<int, Steps>& amounts() const override { return Amounts; }
    [[nodiscard]] std::string_view productPrefix() const override { return "coins"; }
};

} // namespace Game
