/*
 * Draws a reward row from its own copy of an OfferItem: Setup stores the row, and RefresfView
 * picks the item or the currency form, each with its own picture, text and alignment.
 */
#include "game/economy/items/ItemView.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

void ItemView::Describe(Engine::Class<ItemView>& type) {
    type.Field("_icon", &ItemView::_icon);
    type.Field("_text", &ItemView::_text).Required();
    type.Field("_itemTextAnchor", &ItemView::_itemTextAnchor);
    type.Field("_currencyTextAnchor", &ItemView::_currencyTextAnchor);
    type.Field("_offerItem", &ItemView::_offerItem);
}

void ItemView::Setup(const OfferItem& offerItem) {
    _offerItem = offerItem;
    RefresfView();
}

void ItemView::RefresfView() {
    // The item decides: where one is set, the row's currency fields are not used.
    if (_offerItem.item) {
        RefreshItemView();
    } else {
        RefreshCurrencyView();
    }
}

void ItemView::RefreshItemView() {
    if (_icon) {
        _icon->SetSprite(_offerItem.item->icon);
    }
    _text->SetText(Format("x{0}", _offerItem.count));
    _text->SetAlignment(_itemTextAnchor);
}

void ItemView::RefreshCurrencyView() {
    if (_icon) {
        _icon->SetSprite(_offerItem.currencySprite);
    }
    _text->SetText(ToText(_offerItem.count));
    _text->SetAlignment(_currencyTextAnchor);
}

void ItemView::PlayAnimation() const {
    if (_offerItem.item || !_icon) {
        return;
    }
    SceneObject& icon = _icon->Object();
    // An earlier punch still running would work against the new one, which sets the icon to 1.3
    // and lets it settle back to 1.
    Tweens::Kill(icon, true);
    icon.SetLocalScale(Vector3(1.3F));
    Tweens::Scale(icon, Vector3(1), 0.4F).SetEase(Engine::Ease::outBack).UseRealTime();
}

} // namespace Game
