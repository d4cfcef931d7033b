/*
 * Fills two windows: one lists the puzzles of the chosen set, the other offers the grid sizes of a
 * chosen puzzle and starts it. Both take their subject from a static instance that is set before
 * they open. The set window hands each puzzle to an existing preview and adds up the previews'
 * bars for its own. In the start window, a size click changes the puzzle's stored choice and
 * redraws, and the start button passes the puzzle to the game controller.
 */
#include "game/battle/catalogue/PuzzleSetPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/l10n/L.h"
#include "game/app/windows/Popup.h"
#include "game/battle/catalogue/ProgressBar.h"
#include "game/battle/catalogue/PuzzleConfig.h"
#include "game/battle/catalogue/PuzzlePreview.h"
#include "game/battle/catalogue/PuzzlesConfig.h"
#include "game/battle/puzzle/GameController.h"

namespace Game {

namespace {
constexpr float ShownFrom = 0.1F; ///< The window's bar shows once this much of the set is done.
} // namespace

void PuzzleSetPopup::Describe(Engine::Class<PuzzleSetPopup>& type) {
    type.Field("titleText", &PuzzleSetPopup::titleText).Required();
    type.Field("categoryText", &PuzzleSetPopup::categoryText);
    type.Field("progressSlider", &PuzzleSetPopup::progressSlider).Required();
    type.Field("percentText", &PuzzleSetPopup::percentText);
    type.Field("content", &PuzzleSetPopup::content).Required();
}

void PuzzleSetPopup::updateView() const {
    const PuzzleSetConfig* set = (*PuzzleSetConfig::instance).Get();
    // The content goes back to its origin on each update, so an earlier scroll position does not
    // carry over.
    content->SetAnchoredPosition({0, 0});
    Log::Info("PuzzleSetPopup updateView");
    if (!set) {
        return;
    }
    SceneObject& slots = content->Object();
    // Previews are not created here: puzzles beyond the number of slots are logged and left out of
    // both the list and the sums.
    if (slots.ChildCount() < std::ssize(set->puzzles)) {
        Log::Error(Format("The set window has {0} previews for the {1} puzzles of set {2}",
                          slots.ChildCount(), set->puzzles.size(), set->id));
    }
    float values = 0;
    float maxima = 0;
    for (int i = 0; i < std::ssize(set->puzzles) && i < slots.ChildCount(); ++i) {
        auto* preview = slots.Child(i).GetComponent<PuzzlePreview>();
        const Ref<PuzzleConfig>& puzzle = set->puzzles[static_cast<std::size_t>(i)];
        // Skipped before either sum is touched, so a gap lowers neither the value nor the maximum.
        if (!preview || !puzzle) {
            Log::Error(Format("The preview {0} of set {1} is missing", i, set->id));
            continue;
        }
        preview->puzzleConfig = puzzle;
        preview->updateView();
        // Read back from the bar, so this has to follow the preview's updateView, which sets it.
        values += preview->bar().Value();
        maxima += preview->bar().MaxValue();
    }
    titleText->SetText(L::s(set->title));
    if (categoryText) {
        categoryText->SetText(L::s(set->categoryTitle));
    }
    ProgressBar::show(*progressSlider, values, maxima, percentText.Get());
    // The sum itself is compared with the threshold, not its share of the maximum.
    progressSlider->Object().SetActive(values > ShownFrom);
}

void PuzzleStartPopup::Describe(Engine::Class<PuzzleStartPopup>& type) {
    type.Field("image", &PuzzleStartPopup::image).Required();
    type.Field("piecesText", &PuzzleStartPopup::piecesText);
    type.Field("sizeButtons", &PuzzleStartPopup::sizeButtons);
    type.Action("dotsClick", &PuzzleStartPopup::dotsClick);
    type.Action("startClick", &PuzzleStartPopup::startClick);
}

void PuzzleStartPopup::onShow() {
    if (PuzzleConfig* puzzle = (*PuzzleConfig::instance).Get()) {
        // dotsId also settles the choice: a stored index that does not fit is replaced and cached
        // at this call.
        Log::Info(Format("dotsId: {0}", puzzle->dotsId()));
    }
    updateView();
}

void PuzzleStartPopup::updateView() const {
    PuzzleConfig* puzzle = (*PuzzleConfig::instance).Get();
    const PuzzlesConfig* catalogue = (*PuzzlesConfig::instance).Get();
    if (!puzzle || !catalogue) {
        return;
    }
    image->SetSprite(puzzle->texture);
    for (int i = 0; i < std::ssize(sizeButtons); ++i) {
        SceneObject& button = *sizeButtons[static_cast<std::size_t>(i)];
        // The order matters: the index is checked against the catalogue and the puzzle before the
        // tile list is opened. A size without tiles is hidden.
        const bool offered = catalogue->hasDots(i) && i < std::ssize(puzzle->tiles) &&
                             !puzzle->tiles[static_cast<std::size_t>(i)].tileDataList.empty();
        button.SetActive(offered);
        if (offered) {
            // Reached only for an offered size, for which hasDots has accepted the index.
            const int side = catalogue->dotsList[static_cast<std::size_t>(i)];
            button.Find("Face/Label")->GetComponent<Engine::Text>()->SetText(Format("{0}×{0}", side));
            // Exactly the size in use is marked, so a click moves the mark through the redraw.
            button.Find("Chosen")->SetActive(i == puzzle->dotsId());
        }
    }
    if (piecesText) { // The grid's side alone reads as that many pieces: each covers a few of its squares.
        const std::vector<TileData>& tiles = puzzle->tileSet();
        std::size_t squares = 0;
        for (const TileData& tile : tiles) {
            // Two tiles of 3 and 4 cells read as 2 pieces to fill 7 squares.
            squares += tile.cells.size();
        }
        piecesText->SetText(Format(L::s("{0} pieces to fill {1} squares"), tiles.size(), squares));
    }
}

void PuzzleStartPopup::dotsClick(int index) {
    PuzzleConfig* puzzle = (*PuzzleConfig::instance).Get();
    const PuzzlesConfig* catalogue = (*PuzzlesConfig::instance).Get();
    // The index comes from the button's action, so it is checked again before it can be stored.
    if (!puzzle || !catalogue || !catalogue->hasDots(index) || index >= std::ssize(puzzle->tiles)) {
        return;
    }
    // A different size clears the puzzle's progress at once, before the start button is pressed.
    puzzle->chooseDots(index);
    updateView();
}

void PuzzleStartPopup::startClick() const {
    // The puzzle is fetched before the window hides, so the start does not depend on what hiding
    // does to the shared instance. Without a puzzle the window just closes.
    PuzzleConfig* puzzle = (*PuzzleConfig::instance).Get();
    GetComponent<Popup>()->hidePopup();
    if (puzzle) {
        (*GameController::instance).Get()->startPuzzle(*puzzle);
    }
}

} // namespace Game
