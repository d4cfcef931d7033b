/*
 * Shows one puzzle's picture and progress, and decides what a tap does. The owner sets
 * puzzleConfig before updateView, which reads through it. The percentage then picks one of three
 * looks: neither bar nor mark at zero, the bar in between, the mark at the slider's maximum.
 */
#include "game/battle/catalogue/PuzzlePreview.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/windows/UIController.h"
#include "game/battle/catalogue/ProgressBar.h"
#include "game/battle/catalogue/PuzzleConfig.h"
#include "game/battle/catalogue/PuzzlesConfig.h"
#include "game/battle/puzzle/GameController.h"

namespace Game {

void PuzzlePreview::Describe(Engine::Class<PuzzlePreview>& type) {
    type.Field("image", &PuzzlePreview::image).Required();
    type.Field("completedMark", &PuzzlePreview::completedMark).Required();
    type.Field("progressSlider", &PuzzlePreview::progressSlider).Required();
    type.Field("percentText", &PuzzlePreview::percentText);
    type.Action("onClick", &PuzzlePreview::onClick);
}

void PuzzlePreview::updateView() const {
    image->SetSprite(puzzleConfig->texture);
    const auto value = static_cast<float>(PuzzlesConfig::percentage(puzzleConfig->id));
    const float maximum = progressSlider->MaxValue();
    ProgressBar::show(*progressSlider, value, maximum, percentText.Get());
    progressSlider->Object().SetActive(value != 0 && value != maximum);
    completedMark->SetActive(value == maximum);
}

void PuzzlePreview::onClick() const {
    // The mark set by updateView doubles as the completed state, so a finished puzzle ignores
    // taps.
    if (!puzzleConfig || completedMark->IsActiveSelf()) {
        return;
    }
    // A puzzle with progress skips the popup, where another grid size would wipe what was done.
    if (PuzzlesConfig::percentage(puzzleConfig->id) > 0) {
        (*GameController::instance).Get()->startPuzzle(*puzzleConfig);
        return;
    }
    // Set before the popup opens, since PuzzleStartPopup reads the puzzle from there.
    PuzzleConfig::instance = puzzleConfig;
    UIController::showPopup("PuzzleStartPopup");
}

} // namespace Game
