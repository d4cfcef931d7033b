#pragma once

#include "game/economy/items/Item.h"

namespace Game {

/// Draws one reward row: an item as "x2", a currency as "250".
class ItemView : public Engine::Component {
public:
    static void Describe(Engine::Class<ItemView>& type);

    void Setup(const OfferItem& offerItem);
    void RefresfView();
    /// Punches the icon of a currency row, as it is paid out.
    void PlayAnimation() const;

    OfferItem _offerItem;

protected:
    virtual void RefreshCurrencyView();

private:
    void RefreshItemView();

    Ref<Engine::Image> _icon;
    Ref<Engine::Text> _text;
    Engine::Vector2 _itemTextAnchor{1, 0.5F};
    Engine::Vector2 _currencyTextAnchor{0.5F, 0.5F};
};

} // namespace Game
