/*
 * Sells sets of rewards and shows what was given. A panel's Setup draws its config; ClaimReward
 * pays the currencies, marks a one-shot set as sold and hands the config to the reward window. The
 * sold state and the date of the sale lie in Preferences under keys made from the buy id, and
 * Setup reads both to choose between the normal row, the sold-out row and none. The reward window
 * turns its input into entries, which reveal lays out and OnFrame uncovers one by one.
 */
#include "game/economy/shop/ShopSet.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/SaveController.h"
#include "game/app/l10n/L.h"
#include "game/app/l10n/LocalizationController.h"
#include "game/app/timers/Timer.h"
#include "game/app/windows/UIController.h"
#include "game/economy/Currency.h"
#include "game/economy/items/ItemView.h"

namespace Game {

using Engine::Preferences;

namespace {
constexpr double SoldOutHours = 24;
constexpr int FirstRewardRowShown = 2; ///< The entries before show the gems and the energy.

std::string dollarsAfter(float price) {
    return Format("{0}$", price);
}
} // namespace

void ShopSetConfig::Describe(Engine::Class<ShopSetConfig>& type) {
    type.Field("_id", &ShopSetConfig::_id);
    type.Field("_buyId", &ShopSetConfig::_buyId);
    type.Field("_title", &ShopSetConfig::_title);
    type.Field("_discount", &ShopSetConfig::_discount);
    type.Field("_isDaily", &ShopSetConfig::_isDaily);
    type.Field("_isOneShot", &ShopSetConfig::_isOneShot);
    type.Field("_oldPrice", &ShopSetConfig::_oldPrice);
    type.Field("_newPrice", &ShopSetConfig::_newPrice);
    type.Field("_gemsCount", &ShopSetConfig::_gemsCount);
    type.Field("_energyCount", &ShopSetConfig::_energyCount);
    type.Field("_rewardItemsList", &ShopSetConfig::_rewardItemsList);
}

// A cache of -1 means not read yet. The key is looked up on each call, so once the stored state is
// removed the cache is dropped and the set is for sale again.
int ShopSetConfig::oneShotState() const {
    if (!Preferences::Current().Has(stateKey())) {
        _oneShotState = -1;
        return 0;
    }
    if (_oneShotState == -1) {
        _oneShotState = Preferences::Current().GetInt(stateKey());
    }
    return _oneShotState;
}

void ShopSetConfig::setOneShotState(int value) {
    SaveController::save(stateKey(), value);
    _oneShotState = value;
}

void ShopSetPanel::Describe(Engine::Class<ShopSetPanel>& type) {
    type.Field("_titleText", &ShopSetPanel::_titleText);
    type.Field("_gemsText", &ShopSetPanel::_gemsText);
    type.Field("_energyText", &ShopSetPanel::_energyText);
    type.Field("_discountText", &ShopSetPanel::_discountText);
    type.Field("_oldPriceText", &ShopSetPanel::_oldPriceText);
    type.Field("_newPriceText", &ShopSetPanel::_newPriceText);
    type.Field("_buyButton", &ShopSetPanel::_buyButton);
    type.Field("_soldOutObject", &ShopSetPanel::_soldOutObject);
    type.Field("_soldOutRibbonObject", &ShopSetPanel::_soldOutRibbonObject);
    type.Field("_itemsViewsList", &ShopSetPanel::_itemsViewsList);
    type.Field("_setConfig", &ShopSetPanel::_setConfig).Required();
    type.Field("_adButtonObject", &ShopSetPanel::_adButtonObject);
    type.Field("_timerTextObject", &ShopSetPanel::_timerTextObject);
    type.Field("_freeSetTimer", &ShopSetPanel::_freeSetTimer);
    type.Action("SwitchFreeSetUI", &ShopSetPanel::SwitchFreeSetUI);
}

void ShopSetPanel::OnFirstFrame() {
    // A text from L::s is fixed once it is set, as in the discount line, so Setup has to run again
    // to change its language.
    LocalizationController::languageChanged->Subscribe(this, &ShopSetPanel::Setup);
    Setup();
}

void ShopSetPanel::showSoldOut() const {
    if (_buyButton) {
        _buyButton->SetInteractable(false);
    }
    for (const Ref<SceneObject>& shown : {_soldOutObject, _soldOutRibbonObject}) {
        if (shown) {
            shown->SetActive(true);
        }
    }
}

void ShopSetPanel::Setup() {
    const ShopSetConfig& set = *_setConfig;
    if (isSold()) {
        auto bought = Engine::DateTime::Parse(Preferences::Current().GetString(dateKey()));
        // Left alone, a date three days ahead would give -72 hours and keep the row for four days
        // instead of one.
        if (bought && *bought > Engine::Time::Local()) {
            // Sold while the clock was ahead: the day of sold out begins now, not after the clock's error.
            bought = Engine::Time::Local();
            SaveController::save(dateKey(), bought->ToText());
        }
        // Without a readable date the row is hidden at once; otherwise it stays, sold out, for 24
        // hours: bought at 10:00, it goes at the first Setup from 10:00 the next day.
        if (!bought || (Engine::Time::Local() - *bought).TotalHours() >= SoldOutHours) {
            Object().SetActive(false);
            return;
        }
        showSoldOut();
    }
    // Views and rows are paired by index below, so lists of unequal length end here; the texts
    // then stay as they are, while the sold-out look has already been applied.
    if (_itemsViewsList.size() != set._rewardItemsList.size()) {
        return;
    }
    const auto show = [](const Ref<Engine::Text>& text, const std::string& value) {
        if (text) {
            text->SetText(value);
        }
    };
    show(_titleText, set._title); // As the set's data holds it, in every language.
    show(_discountText, Format("+{0}% \n", set._discount) + L::s("Value"));
    show(_gemsText, ToText(set._gemsCount));
    show(_energyText, ToText(set._energyCount));
    show(_oldPriceText, dollarsAfter(set._oldPrice));
    show(_newPriceText, dollarsAfter(set._newPrice));
    for (std::size_t i = 0; i < _itemsViewsList.size(); ++i) {
        _itemsViewsList[i]->Setup(set._rewardItemsList[i]);
    }
}

void ShopSetPanel::OnEnableCustom() {
    if (_freeSetTimer && _adButtonObject && _timerTextObject) {
        _timerTextObject->SetActive(_freeSetTimer->ticking);
        _adButtonObject->SetActive(!_freeSetTimer->ticking);
    }
    // A visible sold row is checked again, as its 24 hours may have passed since the last Setup; a
    // hidden one stays hidden.
    if (isSold() && Object().IsActiveSelf()) {
        Setup();
    }
}

void ShopSetPanel::SwitchFreeSetUI() const {
    if (_timerTextObject && _adButtonObject) {
        // The timer text takes the button's old state before the button flips, so exactly one of
        // them is on afterwards; in the other order both would end in the same state.
        _timerTextObject->SetActive(_adButtonObject->IsActiveSelf());
        _adButtonObject->SetActive(!_adButtonObject->IsActiveSelf());
    }
}

void ShopSetPanel::ClaimReward() {
    ShopSetConfig& set = *_setConfig;
    const std::vector<OfferItem>& rows = set._rewardItemsList;
    // Row 0 deliberately grants nothing: it shows the gem count. Every currency row after it pays, of
    // whatever kind, as the reward window shows each of them as a reward.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (!rows[i].item) {
            // A kind for which no currency is found is passed over.
            if (Currency* currency = Currency::find(rows[i].currencyType)) {
                currency->add(rows[i].count, "ShopSetPanel");
            }
        }
    }
    // Gems and energy are paid from the set's own counts: a set of 100 gems whose row 0 also reads
    // 100 pays 100, not 200.
    for (const auto& [kind, count] :
         {std::pair{ItemType::Gem, set._gemsCount}, {ItemType::Energy, set._energyCount}}) {
        if (Currency* currency = Currency::find(kind)) {
            currency->add(count, "ShopSetPanel");
        }
    }
    // State and date belong together: Setup would take a state without a date for a sale long over
    // and hide the row at once. The date is local because Setup compares it with the local clock.
    if (set._isOneShot) {
        set.setOneShotState(1);
        showSoldOut();
        SaveController::save(dateKey(), Engine::Time::Local().ToText());
    }
    UIController::showPopup("ShopSetRewardPopup");
    UIController::popup("ShopSetRewardPopup").GetComponent<ShopSetRewardPopup>()->Setup(set);
}

void ShopSetRewardUIData::Describe(Engine::Class<ShopSetRewardUIData>& type) {
    type.Field("countText", &ShopSetRewardUIData::countText).Required();
    type.Field("iconImage", &ShopSetRewardUIData::iconImage);
}

void ShopSetRewardPopup::Describe(Engine::Class<ShopSetRewardPopup>& type) {
    type.Field("_rewardUIDataList", &ShopSetRewardPopup::_rewardUIDataList);
    type.Field("_activationDelay", &ShopSetRewardPopup::_activationDelay);
    type.Field("_titleText", &ShopSetRewardPopup::_titleText);
}

void ShopSetRewardPopup::Setup(const ShopSetConfig& set) {
    if (_titleText) {
        _titleText->SetText(L::s(set._title));
    }
    // The gems, the energy, and then the rows from the second on, each in its own entry.
    std::vector<Entry> entries{{.slot = 0, .count = set._gemsCount}, {.slot = 1, .count = set._energyCount}};
    // Row 1 goes to slot 2 + 1 - 1 = 2, right after gems and energy, and row 4 to slot 5. Row 0 is
    // left out, as slot 0 shows the set's gem count.
    for (std::size_t row = 1; row < set._rewardItemsList.size(); ++row) {
        const OfferItem& reward = set._rewardItemsList[row];
        entries.push_back({.slot = FirstRewardRowShown + row - 1,
                           .count = reward.count,
                           .icon = reward.item ? reward.item->icon : reward.currencySprite});
    }
    reveal(entries);
}

void ShopSetRewardPopup::Setup(std::string_view title, const std::vector<OfferItem>& rows) {
    if (_titleText) {
        _titleText->SetText(L::s(title));
    }
    std::vector<Entry> entries;
    entries.reserve(rows.size());
    // Row and slot are the same here, as an offer has no fixed entries for gems and energy in
    // front.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        entries.push_back({.slot = row,
                           .count = rows[row].count,
                           .icon = rows[row].item ? rows[row].item->icon : rows[row].currencySprite});
    }
    reveal(entries);
}

void ShopSetRewardPopup::reveal(std::vector<Entry> entries) {
    _activationIndex = 0;
    _activationTimer = _activationDelay;
    // What gives nothing, as a set without energy, has no entry: "x0" would read as something lost.
    std::erase_if(entries, [this](const Entry& entry) {
        // A slot past the window's list has no place to show in: with six places, row 5 of a set
        // would be slot 6 and is dropped.
        return entry.count <= 0 || entry.slot >= _rewardUIDataList.size();
    });
    shown.clear();
    // Taken once, before the first sprite is replaced; at a later showing the images may still
    // hold the icons of the last reward.
    if (ownIcons.empty()) {
        for (const ShopSetRewardUIData& data : _rewardUIDataList) {
            ownIcons.push_back(data.iconImage ? data.iconImage->GetSprite() : Engine::Sprite());
        }
    }
    for (std::size_t slot = 0; slot < _rewardUIDataList.size(); ++slot) {
        const ShopSetRewardUIData& data = _rewardUIDataList[slot];
        SceneObject& holder = *data.countText->Object().Parent();
        // The entry stays hidden until OnFrame uncovers it, while its place is switched on or off
        // now.
        holder.SetActive(false);
        const auto entry = std::ranges::find(entries, slot, &Entry::slot);
        if (SceneObject* place = holder.Parent()) {
            place->SetActive(entry != entries.end()); // Unused places leave no gap between the others.
        }
        if (entry == entries.end()) {
            continue;
        }
        data.countText->SetText(Format("x{0}", entry->count));
        if (data.iconImage) {
            // An entry without an icon gets the window's first sprite back, so that none is left
            // over from an earlier reward.
            data.iconImage->SetSprite(entry->icon.value_or(ownIcons[slot]));
        }
        shown.push_back(slot);
    }
}

void ShopSetRewardPopup::OnFrame() {
    // A timer at zero means that nothing is waiting, so _activationDelay has to be above zero or
    // no entry would appear.
    if (_activationIndex >= shown.size() || _activationTimer <= 0) {
        return;
    }
    _activationTimer -= Engine::Time::Delta();
    if (_activationTimer <= 0) {
        _rewardUIDataList[shown[_activationIndex++]].countText->Object().Parent()->SetActive(true);
        if (_activationIndex < shown.size()) {
            // With a delay of 0.2 seconds the entries come at about 0.2, 0.4 and 0.6. The timer
            // restarts in full, so a long frame uncovers one entry and not several.
            _activationTimer = _activationDelay;
        }
    }
}

} // namespace Game
