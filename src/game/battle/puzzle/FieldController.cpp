/*
 * Builds the board and tray together when a puzzle starts, and hands the screen back to the battle
 * when this component is disabled.
 */
#include "game/battle/puzzle/FieldController.h"

#include "engine/ui/RectTransform.h"
#include "game/battle/puzzle/Field.h"
#include "game/battle/puzzle/PuzzleMode.h"
#include "game/battle/puzzle/TilesPanel.h"

namespace Game {

void FieldController::Describe(Engine::Class<FieldController>& type) {
    type.Field("field", &FieldController::field).Required();
    type.Field("tilesPanel", &FieldController::tilesPanel).Required();
    type.Field("gameUI", &FieldController::gameUI).Required();
}

void FieldController::OnDisable() {
    if (const PuzzleMode* mode = *PuzzleMode::instance) {
        mode->restoreBattleScreen();
    }
}

void FieldController::initField() const {
    // The field goes first, so that its lists already belong to the new puzzle when the tray is
    // set up.
    field->init();
    tilesPanel->init();
}

} // namespace Game
