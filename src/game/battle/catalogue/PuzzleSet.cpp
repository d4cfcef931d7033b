/*
 * Draws a set's card from its config and opens the set on a tap. init chooses the picture and then
 * calls updateView, which can be repeated alone to refresh the title and progress.
 */
#include "game/battle/catalogue/PuzzleSet.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/l10n/L.h"
#include "game/app/windows/UIController.h"
#include "game/battle/catalogue/ProgressBar.h"
#include "game/battle/catalogue/PuzzleConfig.h"
#include "game/battle/catalogue/PuzzlesConfig.h"

namespace Game {

void PuzzleSet::Describe(Engine::Class<PuzzleSet>& type) {
    type.Field("puzzleSetConfig", &PuzzleSet::puzzleSetConfig).Required();
    type.Field("image", &PuzzleSet::image).Required();
    type.Field("titleText", &PuzzleSet::titleText).Required();
    type.Field("slider", &PuzzleSet::slider).Required();
    type.Field("percentText", &PuzzleSet::percentText);
    type.Action("onClick", &PuzzleSet::onClick);
}

void PuzzleSet::init() const {
    const PuzzleSetConfig& set = *puzzleSetConfig;
    // The first puzzle lends the card its picture; an empty list or a null first entry is logged
    // and falls back to the set's texture.
    if (set.puzzles.empty() || !set.puzzles.front()) {
        Log::Error(
            Format("The puzzle set {0} holds no puzzles: its card shows the set's own picture", set.id));
        image->SetSprite(set.texture);
    } else {
        image->SetSprite(set.puzzles.front()->texture);
    }
    updateView();
}

void PuzzleSet::updateView() const {
    // Each time the catalogue opens, so that the title follows a change of language.
    titleText->SetText(L::s(puzzleSetConfig->title));
    int sum = 0;
    for (const Ref<PuzzleConfig>& puzzle : puzzleSetConfig->puzzles) {
        // A missing puzzle adds nothing here but still counts in the maximum, so such a set cannot
        // reach 100%.
        sum += puzzle ? PuzzlesConfig::percentage(puzzle->id) : 0;
    }
    // Three puzzles at 100, 50 and 0 give 150 of 300, shown as 50%.
    const auto maximum = static_cast<float>(std::ssize(puzzleSetConfig->puzzles) * 100);
    ProgressBar::show(*slider, static_cast<float>(sum), maximum, percentText.Get());
    slider->Object().SetActive(sum != 0);
}

void PuzzleSet::onClick() const {
    // The popup takes no argument and reads the set from this static, so it must be assigned
    // first.
    PuzzleSetConfig::instance = puzzleSetConfig;
    UIController::showPopup("PuzzleSetPopup");
}

} // namespace Game
