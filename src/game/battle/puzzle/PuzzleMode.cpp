/*
 * Switches one screen between the battle and the puzzle, and leads the player from a finished
 * picture to the next. OnWake publishes the shared instances that the puzzle's other classes use,
 * so it must run before a puzzle starts. enter and restoreBattleScreen are opposites built on
 * showPuzzle, and leave adds the catalogue to the way back. After completion, showCompleted keeps
 * the finished puzzle, and nextClick searches onward from it.
 */
#include "game/battle/puzzle/PuzzleMode.h"

#include "engine/ui/Canvas.h"
#include "game/app/windows/UIController.h"
#include "game/battle/catalogue/PuzzleConfig.h"
#include "game/battle/catalogue/PuzzleSet.h"
#include "game/battle/catalogue/PuzzlesConfig.h"
#include "game/battle/puzzle/Field.h"
#include "game/battle/puzzle/FieldController.h"
#include "game/battle/puzzle/GameController.h"
#include "game/battle/puzzle/TilesPanel.h"
#include "game/economy/Currency.h"

namespace Game {

void PuzzleMode::Describe(Engine::Class<PuzzleMode>& type) {
    type.Field("catalogue", &PuzzleMode::catalogue).Required();
    type.Field("fieldController", &PuzzleMode::fieldController).Required();
    type.Field("field", &PuzzleMode::field).Required();
    type.Field("tilesPanel", &PuzzleMode::tilesPanel).Required();
    type.Field("sets", &PuzzleMode::sets);
    type.Field("screenCanvas", &PuzzleMode::screenCanvas).Required();
    type.Field("battleParts", &PuzzleMode::battleParts);
    type.Field("puzzleParts", &PuzzleMode::puzzleParts);
    type.Field("completedPanel", &PuzzleMode::completedPanel).Required();
    type.Field("nextButton", &PuzzleMode::nextButton);
    type.Field("allDoneLine", &PuzzleMode::allDoneLine);
    type.Field("hintButton", &PuzzleMode::hintButton).Required();
    type.Action("openCatalogue", &PuzzleMode::openCatalogue);
    type.Action("enter", &PuzzleMode::enter);
    type.Action("leave", &PuzzleMode::leave);
    type.Action("showCompleted", &PuzzleMode::showCompleted);
    type.Action("nextClick", &PuzzleMode::nextClick);
}

void PuzzleMode::OnWake() {
    instance = this;
    // The field and the tray wait inactive until a puzzle starts, so they cannot publish themselves.
    PuzzlesConfig::instance = catalogue;
    FieldController::instance = fieldController;
    Field::instance = field;
    TilesPanel::instance = tilesPanel;
    // Comes after the instances are published and before the cards, which are set up from a
    // catalogue that is ready.
    catalogue->awakeCustom();
    for (const Ref<PuzzleSet>& set : sets) {
        set->init();
    }
}

void PuzzleMode::openCatalogue() const {
    for (const Ref<PuzzleSet>& set : sets) {
        set->updateView();
    }
    UIController::showScreen("PuzzlesUI");
}

void PuzzleMode::showPuzzle(bool shown) const {
    for (const Ref<SceneObject>& part : battleParts) {
        part->SetActive(!shown);
    }
    for (const Ref<SceneObject>& part : puzzleParts) {
        part->SetActive(shown);
    }
    // Kept apart from puzzleParts because showCompleted hides this button alone while the rest of
    // the puzzle stays in view.
    hintButton->SetActive(shown);
}

void PuzzleMode::enter() const {
    // The battle's screen is shown without its touches when it is reached as a screen.
    screenCanvas->SetTakesHits(true);
    showPuzzle(true);
    completedPanel->SetActive(false);
}

// Shows no screen of its own, since FieldController also calls it when another screen has already
// taken over.
void PuzzleMode::restoreBattleScreen() const {
    showPuzzle(false);
    completedPanel->SetActive(false);
}

void PuzzleMode::leave() const {
    restoreBattleScreen();
    openCatalogue();
}

void PuzzleMode::showCompleted() {
    // Kept here because PuzzleConfig::instance moves on to the next puzzle in nextClick, while the
    // search and the choice of cut still need the finished one.
    completed = *PuzzleConfig::instance;
    const bool more = nextUnfinished(completed.Get()) != nullptr;
    if (nextButton) {
        nextButton->SetActive(more);
    }
    if (allDoneLine) {
        allDoneLine->SetActive(!more);
    }
    completedPanel->SetActive(true);
    hintButton->SetActive(false);
    // The picture raised the player's level, which the wallet's badge shows.
    if (Currency* experience = *Currency::exp) {
        experience->updateView(0);
    }
}

// Lines up the puzzles of all cards in card order, then goes once round that line from the one
// behind the given puzzle. Cards without a set and empty entries are left out. Null means that no
// other puzzle is unfinished.
PuzzleConfig* PuzzleMode::nextUnfinished(const PuzzleConfig* after) const {
    std::vector<PuzzleConfig*> order;
    for (const Ref<PuzzleSet>& card : sets) {
        if (const PuzzleSetConfig* set = card->puzzleSetConfig.Get()) {
            for (const Ref<PuzzleConfig>& puzzle : set->puzzles) {
                if (puzzle) {
                    order.push_back(puzzle.Get());
                }
            }
        }
    }
    const auto at = std::ranges::find(order, after);
    // With five puzzles and the finished one at index 3, the search starts at 4 and goes on with
    // 0, 1 and 2. A puzzle that is not in the line, or null, starts it at 0.
    const std::size_t start = at == order.end() ? 0 : static_cast<std::size_t>(at - order.begin()) + 1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // An empty line never gets here, so the remainder is never taken by zero.
        PuzzleConfig* puzzle = order[(start + i) % order.size()];
        // The given puzzle is passed over whatever its percentage, so the player is not sent
        // straight back to it.
        if (puzzle != after && PuzzlesConfig::percentage(puzzle->id) < 100) {
            return puzzle;
        }
    }
    return nullptr;
}

void PuzzleMode::nextClick() const {
    // Searched afresh and not kept from showCompleted; with nothing left, the click leads back to
    // the catalogue.
    PuzzleConfig* next = nextUnfinished(completed.Get());
    if (!next) {
        leave();
        return;
    }
    // A puzzle already begun goes on at once with the grid it has, as a new choice of cut would
    // not match its filled cells.
    if (PuzzlesConfig::percentage(next->id) > 0) {
        (*GameController::instance).Get()->startPuzzle(*next);
        return;
    }
    // The cut just played, where the new picture has it. The finished puzzle still holds its choice.
    if (PuzzleConfig* last = completed.Get()) {
        const int dotsId = last->dotsId();
        const auto index = static_cast<std::size_t>(dotsId);
        // The size test must precede the access to tiles. It also turns away a negative choice,
        // which becomes huge as an unsigned index.
        if (catalogue->hasDots(dotsId) && index < next->tiles.size() &&
            !next->tiles[index].tileDataList.empty()) {
            next->chooseDots(dotsId);
        }
    }
    // Nothing starts yet: the popup opens with this puzzle as the current one.
    PuzzleConfig::instance = next;
    UIController::showPopup("PuzzleStartPopup");
}

} // namespace Game
