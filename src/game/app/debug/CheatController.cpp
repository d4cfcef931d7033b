/*
 * Debug actions for testers, in two components. CheatController acts on the running game: it steps
 * through offers and their prices, finishes the basic tutorial, adds currency, places puzzle tiles
 * and wipes the preferences. DebuggingUI is one row of a panel for test groups; the first row
 * among its siblings sets up the others from the analytics tests, and each row then loads its own
 * value. Chosen values collect in the shared groups map, which reloadGame writes back before it
 * loads the scene again.
 */
#include "game/app/debug/CheatController.h"

#include "engine/app/App.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/app/SaveController.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/app/windows/UIController.h"
#include "game/battle/puzzle/Field.h"
#include "game/battle/puzzle/Tile.h"
#include "game/battle/puzzle/TilesPanel.h"
#include "game/battle/tutorial/Tutorial.h"
#include "game/battle/tutorial/TutorialController.h"
#include "game/battle/tutorial/TutorialStep.h"
#include "game/economy/Currency.h"
#include "game/economy/offers/OfferBase.h"
#include "game/economy/offers/OffersController.h"

namespace Game {

namespace {
/// The rate-driven offers, without the progression offers.
std::vector<Offer*> plainOffers() {
    std::vector<Offer*> found;
    // Scenes without an offers controller give an empty list, and the offer cheats then do
    // nothing.
    if (*OffersController::instance) {
        for (OfferBase* offer : OffersController::instance->offers) {
            if (auto* plain = dynamic_cast<Offer*>(offer)) {
                found.push_back(plain);
            }
        }
    }
    return found;
}

// Real seconds between replaying the steps' events and clearing the tutorial's state.
constexpr float TutorialForgetSeconds = 0.5F;

std::vector<Tutorial*> basicTutorials() {
    std::vector<Tutorial*> found;
    for (const Ref<Tutorial>& each : *TutorialController::tutorials) {
        // The list may hold empty entries. The result has plain pointers, so it is meant for use
        // at once and not for keeping.
        if (each && each->part == TutorialPart::Basic) {
            found.push_back(each.Get());
        }
    }
    return found;
}

// The first match in the controller's order, or null if no offer has that status.
Offer* firstWith(OfferStatus status) {
    const std::vector<Offer*> offers = plainOffers();
    const auto found =
        std::ranges::find_if(offers, [status](const Offer* offer) { return offer->Status() == status; });
    return found != offers.end() ? *found : nullptr;
}
} // namespace

void CheatController::Describe(Engine::Class<CheatController>& type) {
    type.Field("gos", &CheatController::gos);
    type.Action("nextOffer", &CheatController::nextOffer);
    type.Action("nextTierOffer", &CheatController::nextTierOffer);
    type.Action("hideShowDebug", &CheatController::hideShowDebug);
    type.Action("skipBasicTutorial", &CheatController::skipBasicTutorial);
    type.Action("addCurrencies", &CheatController::addCurrencies);
    type.Action("addGems", &CheatController::addGems);
    type.Action("autoFillPuzzle", &CheatController::autoFillPuzzle);
    type.Action("clearPreferences", &CheatController::clearPreferences);
}

void CheatController::nextOffer() {
    if (Offer* running = firstWith(OfferStatus::Active)) {
        // The running offer ends before the next is looked up, so the search sees the statuses as
        // they are afterwards. An offer that is ready in its chain goes before a merely inactive
        // one; if there is neither, none is started.
        running->deactivate(0);
    }
    Offer* next = firstWith(OfferStatus::CanBeActivatedInChain);
    if (Offer* first = next ? next : firstWith(OfferStatus::Inactive)) {
        first->activate();
    }
}

void CheatController::nextTierOffer() {
    Offer* running = firstWith(OfferStatus::Active);
    if (!running) {
        return;
    }
    // Moves to the next price and wraps round: with five prices, id 4 is followed by 0. The price
    // list must not be empty. The saved items are cleared before the offer is shown at its new
    // price.
    running->setPriceId((running->priceId() + 1) % static_cast<int>(OffersController::prices.size()));
    running->clearItemsSave();
    OfferItemExtensions::Show(*running, "cheats");
}

void CheatController::hideShowDebug() const {
    // The first object decides for the whole group, so objects in mixed states end up alike. An
    // empty first entry counts as hidden, and the rest are then shown.
    const bool shown = !gos.empty() && gos.front() && gos.front()->IsActiveSelf();
    for (const Ref<SceneObject>& object : gos) {
        if (object) {
            object->SetActive(!shown);
        }
    }
}

void CheatController::skipBasicTutorial() {
    // The basic tutorials are all finished before any event is replayed, so a handler that asks
    // about them does not find some still open.
    for (Tutorial* each : basicTutorials()) {
        each->finish();
    }
    // What the steps would have set up on their way, such as the screens and the puzzle that they open.
    for (Tutorial* each : basicTutorials()) {
        for (int i = 0; i < each->stepsCount(); ++i) {
            if (TutorialStep* step = each->stepAt(i)) {
                step->eventsOnShow.Invoke();
            }
        }
    }
    // The clearing waits in a routine, because the events above may still set things going that
    // use the tutorial's state.
    StartRoutine(forgetTutorial());
}

Routine CheatController::forgetTutorial() {
    co_await Engine::RealSeconds(TutorialForgetSeconds);
    // Without a controller the shared state is reset by hand, so that no tutorial seems to be
    // showing. The popup is hidden last, on both paths.
    if (TutorialController* controller = (*TutorialController::instance).Get()) {
        controller->forget();
    } else {
        TutorialController::tutorial = nullptr;
        TutorialController::step = nullptr;
        TutorialController::isShowing = false;
    }
    UIController::hidePopupIfAny("TutorialPopup");
}

void CheatController::addCurrencies() {
    for (const auto& [kind, currency] : *Currency::currencies) {
        if (currency) {
            currency->add(100, "Cheats");
        }
    }
}

void CheatController::addGems() {
    if (*Currency::gems) {
        Currency::gems->add(100, "Cheat");
    }
}

void CheatController::autoFillPuzzle() {
    const TilesPanel* tray = (*TilesPanel::instance).Get();
    if (!tray || !tray->Object().IsActive()) {
        return; // Only the puzzle on the screen: a hidden tray's tiles would wait there half applied.
    }
    // The tiles are gathered before any is placed: one that left the tray during the loop would
    // shift the child indices, and its neighbour would be skipped.
    std::vector<Ref<Tile>> tiles;
    for (int i = 0; i < tray->Content().ChildCount(); ++i) {
        if (auto* tile = tray->Content().Child(i).GetComponent<Tile>()) {
            tiles.emplace_back(tile);
        }
    }
    for (const Ref<Tile>& tile : tiles) {
        // A tile whose target cell is not active stays in the tray.
        if (Cell* place = Field::activeCell(tile->cell0Id)) {
            tile->applyTile(*place);
        }
    }
}

void CheatController::clearPreferences() {
    // This empties the store but not the values that StoredInt has already read; those last until
    // the app restarts.
    Engine::Preferences::Current().DeleteAll();
}

void DebuggingUI::Describe(Engine::Class<DebuggingUI>& type) {
    type.Field("titleForSave", &DebuggingUI::titleForSave);
    type.Field("titleText", &DebuggingUI::titleText);
    type.Field("valueText", &DebuggingUI::valueText);
    type.Field("minValue", &DebuggingUI::minValue);
    type.Field("maxValue", &DebuggingUI::maxValue);
    type.Field("value", &DebuggingUI::value);
    type.Action("addingGroup", &DebuggingUI::addingGroup);
    type.Action("reloadGame", &DebuggingUI::reloadGame);
    type.Action("deleteReloadGame", &DebuggingUI::deleteReloadGame);
    type.Action("fromMAI", &DebuggingUI::fromMAI);
    type.Action("setLevel", &DebuggingUI::setLevel);
}

void DebuggingUI::OnFirstFrame() {
    const SceneObject* parent = Object().Parent();
    // One row does the set-up for the whole panel. It pairs test i with child i and stops at the
    // shorter of the two, so surplus rows stay as the scene has them.
    if (parent && Object().SiblingIndex() == 0) {
        const std::vector<ABGroup>& tests = AnalyticsController::instance->tests();
        if (tests.empty()) {
            Object().SetActive(false);
            return;
        }
        for (int i = 0; i < std::ssize(tests) && i < parent->ChildCount(); ++i) {
            auto* row = parent->Child(i).GetComponent<DebuggingUI>();
            if (!row || tests[i].values.empty()) {
                continue;
            }
            // The title doubles as the preferences key, so it must be set before the row is
            // switched on and loads its value.
            row->titleForSave = ToText(tests[i].title);
            if (row->titleText) {
                row->titleText->SetText(row->titleForSave);
            }
            // The first and last values become the limits and addingGroup steps by one, so a
            // test's values should be ascending and without gaps, such as 0, 1, 2.
            row->minValue = tests[i].values.front();
            row->maxValue = tests[i].values.back();
            row->Object().SetActive(true);
        }
    }
    reload = false;
    // The object's name selects the kind of row, so renaming it in the scene changes what happens
    // here.
    if (Object().Name() == "FromMAI") {
        if (auto* toggle = GetComponentInChildren<Engine::Toggle>(Engine::Inactive::include)) {
            // Set without notifying, so that showing the stored state does not count as a change
            // by the player.
            toggle->SetOnWithoutNotify(AnalyticsController::fromMAI.get() != 0);
        }
        return;
    }
    if (Object().Name() == "LevelIF") {
        return;
    }
    value = Engine::Preferences::Current().GetInt(titleForSave, -1);
    show();
    // A value already in the map stays, so a choice made before is not replaced by what the store
    // holds.
    if (!groups->Contains(titleForSave)) {
        groups->Set(titleForSave, value);
    }
}

void DebuggingUI::show() const {
    if (valueText) {
        valueText->SetText(ToText(value));
    }
}

void DebuggingUI::addingGroup() {
    // With limits 0 and 2, presses lead from 1 to 2 and then back to 0. A row that showed -1 for
    // no stored value goes to 0 first.
    if (++value > maxValue) {
        value = minValue;
    }
    show();
    groups->Set(titleForSave, value);
    SaveController::save(titleForSave, value);
}

void DebuggingUI::reloadGame() {
    reload = true;
    Log::Info("======== Reload ==========");
    // Each value is logged as written and again as read back, so the log shows whether the store
    // took it.
    for (const auto& [key, stored] : *groups) {
        SaveController::save(key, stored);
        Log::Info(Format("======== {0} =========={1}", key, stored));
        Log::Info(ToText(Engine::Preferences::Current().GetInt(key, -1)));
    }
    Engine::App::Current().LoadScene(Engine::App::Current().SceneName());
}

void DebuggingUI::deleteReloadGame() {
    Engine::Preferences::Current().DeleteAll();
    // The order matters: the wipe comes first and reloadGame then writes the groups again, so the
    // chosen test groups outlive the deletion.
    reloadGame();
}

void DebuggingUI::fromMAI(bool value) {
    // Going through StoredInt updates its cache along with the store, so the choice holds without
    // a restart. The parameter hides the row's own value field.
    AnalyticsController::fromMAI.set(value ? 1 : 0);
}

} // namespace Game
