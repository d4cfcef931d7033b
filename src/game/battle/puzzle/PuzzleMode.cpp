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
    hintButton->SetActive(shown);
}

void PuzzleMode::enter() const {
    // The battle's screen is shown without its touches when it is reached as a screen.
    screenCanvas->SetTakesHits(true);
    showPuzzle(true);
    completedPanel->SetActive(false);
}

void PuzzleMode::restoreBattleScreen() const {
    showPuzzle(false);
    completedPanel->SetActive(false);
}

void PuzzleMode::leave() const {
    restoreBattleScreen();
    openCatalogue();
}

void PuzzleMode::showCompleted() const {
    completedPanel->SetActive(true);
    hintButton->SetActive(false);
    // The next puzzle is the one for the player's level, which may be the one just finished: a button that
    // said "next" and went back to the catalogue would be a lie.
    if (nextButton) {
        nextButton->SetActive(hasNextPuzzle());
    }
    // The picture raised the player's level, which the wallet's badge shows.
    if (Currency* experience = *Currency::exp) {
        experience->updateView(0);
    }
}

bool PuzzleMode::hasNextPuzzle() {
    const PuzzleConfig* next = GameController::nextPuzzle();
    return next && PuzzlesConfig::percentage(next->id) < 100;
}

void PuzzleMode::nextClick() const {
    if (hasNextPuzzle()) {
        (*GameController::instance).Get()->startNextPuzzle();
    } else {
        leave();
    }
}

} // namespace Game
