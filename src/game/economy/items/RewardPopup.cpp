/*
 * Fills two windows: one for a reward just received, one for what a source item may contain. The
 * reward window takes its input from static fields, which must be set before it is shown because
 * onShow reads them then. It prefers a copy of a scene object, fitted to the picture's frame, and
 * otherwise shows a plain sprite. The contents window gets its item through Setup.
 */
#include "game/economy/items/RewardPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/l10n/L.h"
#include "game/economy/items/Item.h"

namespace Game {

void RewardPopup::Describe(Engine::Class<RewardPopup>& type) {
    type.Field("countText", &RewardPopup::countText).Required();
    type.Field("image", &RewardPopup::image).Required();
    type.Field("imageTr", &RewardPopup::imageTr).Required();
    type.Field("titleText", &RewardPopup::titleText).Required();
    type.Field("removeAdsGO", &RewardPopup::removeAdsGO).Required();
}

// Sets only the icon object and the count; the title remains whatever was last assigned. The
// const_cast is there because iconGO holds a mutable reference, though onShow only copies the
// object.
void RewardPopup::show(const SceneObject& iconObject, int amount) {
    iconGO = const_cast<SceneObject*>(&iconObject);
    count = amount;
    UIController::showPopup("RewardPopup");
}

void RewardPopup::onShow() {
    countText->SetText(Format("x{0}", *count));
    // The copy from the previous showing goes first, or it would remain beside or behind the new
    // picture.
    if (imageTr->ChildCount() > 0) {
        Engine::DestroyNow(&imageTr->Child(0));
    }
    if (*iconGO) {
        SceneObject& copy = Engine::Instantiate(**iconGO, imageTr.Get());
        copy.SetActive(true);
        copy.SetLocalPosition({});
        fitToPicture(copy);
        image->SetEnabled(false);
    } else {
        image->SetSprite(*icon);
        image->SetEnabled(true);
    }
    titleText->SetText(L::s(*title));
    // Compares the localization key itself, not the translated text, so the test works in any
    // language.
    removeAdsGO->SetActive(*title == "Ad Reward");
}

void RewardPopup::fitToPicture(SceneObject& copy) const {
    // The copied icon keeps the size and place it had in its row, often small and to one side: it is centred
    // and scaled to fill the picture.
    auto* own = copy.GetComponent<Engine::RectTransform>();
    auto* holder = imageTr->GetComponent<Engine::RectTransform>();
    // The sizes are divisors below, so an empty icon is left as it is.
    if (!own || !holder || own->Width() <= 0 || own->Height() <= 0) {
        return;
    }
    const Engine::Vector2 size = own->Size();
    own->SetAnchors({});
    own->SetPivot({0.5F, 0.5F});
    own->SetSize(size);
    own->SetAnchoredPosition({});
    // The smaller ratio keeps the whole icon inside: 50 by 100 in a frame of 200 by 200 is scaled
    // by 2, not 4, and becomes 100 by 200.
    copy.SetLocalScale(Vector3(std::min(holder->Width() / size.x, holder->Height() / size.y)));
}

void ContentPopup::Describe(Engine::Class<ContentPopup>& type) {
    type.Field("_itemsText", &ContentPopup::_itemsText).Required();
    type.Field("itemIcons", &ContentPopup::itemIcons);
}

void ContentPopup::Setup(Item& item) {
    const int drops = item.dropsCounts.empty() ? 0 : item.dropsCounts.front();
    _itemsText->SetText(Format(L::s("Contains any {0} of these items"), drops));
    if (!itemIcons) {
        return;
    }
    const std::vector<Item*> contained = ItemExtensions::GetAllItems(item);
    // Icons without an item are hidden; items beyond the last icon are left out.
    for (int i = 0; i < itemIcons->ChildCount(); ++i) {
        SceneObject& icon = itemIcons->Child(i);
        const bool shown = i < std::ssize(contained);
        icon.SetActive(shown);
        if (auto* image = shown ? icon.GetComponent<Engine::Image>() : nullptr) {
            image->SetSprite(contained[static_cast<std::size_t>(i)]->icon);
        }
    }
}

} // namespace Game
