#pragma once

#include "game/economy/items/Item.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Game {

class ItemView;
class Timer;

/// A store bundle of gems, energy and more. A one-shot set is sold once.
class ShopSetConfig final : public Engine::DataAsset {
public:
    static void Describe(Engine::Class<ShopSetConfig>& type);

    [[nodiscard]] const std::string& BuyId() const { return _buyId; }
    [[nodiscard]] int oneShotState() const;
    void setOneShotState(int value);

    std::string _id;
    std::string _buyId; ///< The store product.
    std::string _title; ///< Shown as it stands.
    int _discount = 0;  ///< Per cent.
    bool _isDaily = false;
    bool _isOneShot = false;
    float _oldPrice = 0; ///< Dollars.
    float _newPrice = 0;
    int _gemsCount = 0;
    int _energyCount = 0;
    std::vector<OfferItem> _rewardItemsList;

private:
    [[nodiscard]] std::string stateKey() const { return "ONE_SHOT_SHOP_SET_STATE_" + _buyId; }

    mutable int _oneShotState = -1;
};

/// A row of the shop that sells a set, or gives a free one for an ad.
class ShopSetPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<ShopSetPanel>& type);

    void Setup();
    void OnEnableCustom();
    /// Grants a bought set.
    void ClaimReward();
    void SwitchFreeSetUI() const;

    [[nodiscard]] const ShopSetConfig& SetConfig() const { return *_setConfig; }
    [[nodiscard]] bool isSold() const { return _setConfig->_isOneShot && _setConfig->oneShotState() == 1; }

private:
    void OnFirstFrame() override;
    void showSoldOut() const;
    [[nodiscard]] std::string dateKey() const { return "SHOP_SET_ONE_SHOT_DATE_" + _setConfig->BuyId(); }

    Ref<Engine::Text> _titleText;
    Ref<Engine::Text> _gemsText;
    Ref<Engine::Text> _energyText;
    Ref<Engine::Text> _discountText;
    Ref<Engine::Text> _oldPriceText;
    Ref<Engine::Text> _newPriceText;
    Ref<Engine::Button> _buyButton;
    Ref<SceneObject> _soldOutObject;
    Ref<SceneObject> _soldOutRibbonObject;
    std::vector<Ref<ItemView>> _itemsViewsList;
    Ref<ShopSetConfig> _setConfig;
    Ref<SceneObject> _adButtonObject; ///< Of a free set.
    Ref<SceneObject> _timerTextObject;
    Ref<Timer> _freeSetTimer;
};

struct ShopSetRewardUIData {
    static void Describe(Engine::Class<ShopSetRewardUIData>& type);

    Ref<Engine::Text> countText; ///< Its parent holds the entry.
    Ref<Engine::Image> iconImage;
};

/// Shows what a set or an offer gave, one entry after another.
class ShopSetRewardPopup final : public Engine::Component {
public:
    static void Describe(Engine::Class<ShopSetRewardPopup>& type);

    void Setup(const ShopSetConfig& set);
    /// The rows of an offer, in their order, under the offer's name.
    void Setup(std::string_view title, const std::vector<OfferItem>& rows);

private:
    struct Entry {
        std::size_t slot = 0;
        int count = 0;
        std::optional<Engine::Sprite> icon; ///< None keeps the entry's own.
    };

    void OnFrame() override;
    void reveal(std::vector<Entry> entries);

    std::vector<ShopSetRewardUIData> _rewardUIDataList; ///< Gems, energy, then rows 1 to 4.
    Ref<Engine::Text> _titleText;                       ///< Names the set or the offer.
    std::size_t _activationIndex = 0;
    std::vector<std::size_t> shown;       ///< The entries that show, in their order.
    std::vector<Engine::Sprite> ownIcons; ///< As the window was made, for the entries that keep theirs.
    float _activationTimer = 0;
    float _activationDelay = 0.2F;
};

} // namespace Game
