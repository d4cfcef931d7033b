/*
 * Builds a tile from its cell ids, then carries it from the tray to the field by pointer events
 * and tweens. A drag starts with the tray, which hands it over through beginDragTile and takeDrag;
 * OnDrag and OnFrame then move and grow the tile, and OnEndDrag applies it or sends it back. A tap
 * while a hint is showing goes straight to applyTile. From there connect and finishApply run as
 * tween callbacks, which fill the field's cells, record the tile and destroy it.
 */
#include "game/battle/puzzle/Tile.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/app/ads/AdController.h"
#include "game/app/audio/AudioController.h"
#include "game/battle/catalogue/HintController.h"
#include "game/battle/catalogue/PuzzleConfig.h"
#include "game/battle/catalogue/PuzzlesConfig.h"
#include "game/battle/puzzle/Cell.h"
#include "game/battle/puzzle/Field.h"
#include "game/battle/puzzle/GameController.h"
#include "game/battle/puzzle/PuzzleSpace.h"
#include "game/battle/puzzle/TileCell.h"
#include "game/battle/puzzle/TilesPanel.h"
#include "game/battle/tutorial/TutorialController.h"
#include "game/battle/tutorial/TutorialHand.h"

namespace Game {

namespace {
// Equal to PuzzleSpace::UnitLength, so that a tile's cell measures one puzzle unit at scale 1. The
// two must change together.
constexpr float Pitch = 58; ///< Of the cells in a tile, in canvas units.
constexpr float FootGap = 32;
constexpr float FollowSeconds = 0.05F;
constexpr float GrowSeconds = 0.2F;
constexpr float ReturnSeconds = 0.3F;
constexpr float SnapSeconds = 0.1F;
constexpr float SwellSeconds = 0.2F;
constexpr float SettleSeconds = 0.1F;
constexpr float Swell = 1.1F;
constexpr float SizeTolerance = 0.03F;
constexpr int ApplyGap = 300;
constexpr int LiftedOrder = 5; ///< Over the puzzle's screen, under the wallet's counters.

// A grid of 16 cells a side gives 1, one of 32 gives 0.5.
float fieldScale() {
    return 16.0F / static_cast<float>(PuzzlesConfig::dots());
}
} // namespace

void Tile::Describe(Engine::Class<Tile>& type) {
    type.Field("tileCellTemplate", &Tile::tileCellTemplate).Required();
    type.Field("cellsTr", &Tile::cellsTr).Required();
    type.Field("outlineTemplate", &Tile::outlineTemplate).Required();
    type.Field("outlinesTr", &Tile::outlinesTr).Required();
    type.Field("foot", &Tile::foot).Required();
    type.Field("canvas", &Tile::canvas).Required();
    type.Field("minMagnitude", &Tile::minMagnitude);
}

// Ids run along rows of n cells, so c % n is the column and c / n the row. Call it once for each
// tile: it adds to the rectangle's width and appends to tileCells.
void Tile::init() {
    // Without cells there is no anchor to read. tileCells stays empty then, which the drag and
    // apply methods check for.
    if (tileData.cells.empty()) {
        Log::Error(Format("Tile {0} covers no cells", tileData.id));
        return;
    }
    const int n = PuzzlesConfig::dots();
    const int a = cell0Id = tileData.cells.front();
    int rows = 1;
    int row = 0;
    int width = 1;
    int widest = 1;
    int leftOfAnchor = 0; ///< Columns.
    for (std::size_t i = 0; i < tileData.cells.size(); ++i) {
        const int c = tileData.cells[i];
        const int dc = c % n - a % n;
        const int dr = c / n - a / n;
        leftOfAnchor = std::max(leftOfAnchor, -dc);
        // The template itself serves as the anchor's cell; copies are made for the others alone.
        TileCell* cell = tileCellTemplate.Get();
        if (i == 0) {
            cell->Object().SetLocalPosition({});
        } else {
            // Rows go down while y goes up, hence the minus. With n = 16, anchor 18 and cell 35,
            // dc and dr are both 1, and the cell stands at (58, -58).
            const Vector3 place(Pitch * static_cast<float>(dc), -Pitch * static_cast<float>(dr), 0);
            cell = &Engine::Instantiate(*tileCellTemplate, cellsTr.Get());
            cell->Object().SetLocalPosition(place);
            Engine::Instantiate(*outlineTemplate, outlinesTr.Get()).SetLocalPosition(place);
            // Deliberately as the tray has always counted: cells left of the anchor widen nothing.
            if (dr == row) {
                width = dc + 1 > width ? width + 1 : width;
            } else {
                widest = std::max(widest, width);
                width = dc + 1;
                // A row is counted at each change of dr, so the count holds only when the ids are
                // listed row by row.
                ++rows;
                row = dr;
            }
        }
        cell->cellId = c;
        cell->init();
        tileCells.emplace_back(cell);
    }
    // The last row has no row after it to bring its width in.
    widest = std::max(widest, width);
    auto& rect = Engine::RectTransform::Of(Object());
    if (widest >= 2) {
        // The template's own width stands for the first column, so a tile three columns wide adds
        // 116.
        rect.SetWidth(rect.Width() + Pitch * static_cast<float>(widest - 1));
    }
    if (leftOfAnchor > 0) {
        // The rectangle holds the cells left of the anchor too, or they would lie over the tile before it in
        // the tray, and the tray's end would cut off the last.
        const float shift = Pitch * static_cast<float>(leftOfAnchor);
        rect.SetWidth(rect.Width() + shift);
        for (SceneObject* part : {cellsTr.Get(), outlinesTr.Get()}) {
            auto& partRect = Engine::RectTransform::Of(*part);
            // One column left of the anchor moves both containers 58 to the right. The anchor then
            // no longer stands at the tile's own position, which is why nearestCell and applyTile
            // measure from the first cell.
            partRect.SetAnchoredPosition(partRect.AnchoredPosition() + Engine::Vector2(shift, 0));
        }
    }
    // Its rows, so that the tray can stand tiles of every height in its middle.
    rect.SetHeight(Pitch * static_cast<float>(rows));
    if (rows >= 2) {
        // Its anchor is the tile's top left, where the tile's own position is: a layout keeps it there.
        Engine::RectTransform::Of(*foot).SetAnchoredPosition(
            {0, -Pitch * static_cast<float>(rows) - FootGap});
    }
}

// The tray gets the drag first, so that a sideways swipe can scroll it. Its handlers are called by
// hand, since this event has already come to the tile.
void Tile::OnBeginDrag(Engine::PointerEvent& event) {
    if (applying) {
        return;
    }
    SceneObject& tray = (*TilesPanel::instance).Get()->Object();
    event.dragTarget = &tray;
    for (Engine::IDragHandler* handler : tray.GetComponents<Engine::IDragHandler>()) {
        handler->OnBeginDrag(event);
    }
    startPos = Object().LocalPosition();
    const std::optional<Vector3> p = PuzzleSpace::ofScreen(event.position);
    // beginDragTile is not set on this path, so the tray finds no tile to hand the drag to.
    if (!p || tileCells.empty()) {
        return;
    }
    const Vector3 here = PuzzleSpace::ofWorld(Object().Position());
    const Vector3 lowest = PuzzleSpace::ofWorld(tileCells.back()->Object().Position());
    // Sideways the tile keeps its distance from the finger. Upwards, with the tile at y 0 and its
    // last cell at -2, the offset is 3: at scale 1 that cell rides one unit above the finger.
    offsetDrag = {here.x - p->x, here.y - lowest.y + 1, 0};
    beginDragTile = this;
}

void Tile::takeDrag() {
    TutorialHand::hideHand();
    // Restarts the growth time. OnFrame uses it only after the first OnDrag has set startDrag.
    s = GrowSeconds;
    lift(true);
}

void Tile::lift(bool out) const {
    canvas->SetSortingOrder(out ? std::optional(LiftedOrder) : std::nullopt);
}

void Tile::OnDrag(Engine::PointerEvent& event) {
    const std::optional<Vector3> p = PuzzleSpace::ofScreen(event.position);
    if (applying || !p) {
        return;
    }
    startDrag = true;
    // The offset is multiplied by the current scale, so that the gap to the finger keeps its
    // proportion to the tile as it grows.
    Tweens::Move(Object(), PuzzleSpace::toWorld(*p + offsetDrag * scale()), FollowSeconds);
    showCrosses(nearestCell());
    beginDragTile = nullptr;
}

// Keeps the tile growing even while the finger rests. Each frame replaces the running tweens with
// ones that last the time left and aim at the pointer's present place. Within the tolerance of the
// field's size it stops, and OnDrag alone moves the tile.
void Tile::OnFrame() {
    if (!startDrag || applying || std::abs(scale() - fieldScale()) <= SizeTolerance) {
        return;
    }
    const std::optional<Vector3> p = PuzzleSpace::ofScreen(Engine::Input::PointerPosition());
    if (!p) {
        return;
    }
    Tweens::Kill(Object());
    s = std::max(0.0F, s - Engine::Time::Delta());
    Tweens::Scale(Object(), Vector3(fieldScale()), s).SetEase(Engine::Ease::linear);
    Tweens::Move(Object(), PuzzleSpace::toWorld(*p + offsetDrag * fieldScale()), s)
        .SetEase(Engine::Ease::linear);
}

// With no cells to compare it gives a null cell at infinite distance. Of two equally near cells
// the first in activeCells wins.
Tile::Nearest Tile::nearestCell() const {
    Nearest nearest;
    if (tileCells.empty()) {
        return nearest;
    }
    const Vector3 anchor = PuzzleSpace::ofWorld(tileCells.front()->Object().Position());
    for (const Ref<Cell>& cell : *Field::activeCells) {
        const float distance = Engine::Distance(PuzzleSpace::ofWorld(cell->Object().Position()), anchor);
        if (distance < nearest.distance) {
            nearest = {cell.Get(), distance};
        }
    }
    return nearest;
}

void Tile::hideCrosses() const {
    for (const Ref<TileCell>& cell : tileCells) {
        cell->showCross(false);
    }
}

void Tile::showCrosses(const Nearest& nearest) const {
    hideCrosses();
    // A field cell is scale() units wide, so crosses appear only within one cell of the field.
    if (!nearest.cell || nearest.distance >= scale()) {
        return;
    }
    // Cells 18, 19 and 34 with the anchor over 40 look at 40, 41 and 56. An id that the field
    // lacks shows no cross.
    for (const Ref<TileCell>& cell : tileCells) {
        // A plain offset of ids, which may wrap into the next row, as it always has.
        const Cell* target = Field::activeCell(nearest.cell->id + cell->cellId - cell0Id);
        if (target && target->filled) {
            cell->showCross(true);
        }
    }
}

void Tile::OnEndDrag(Engine::PointerEvent& /*event*/) {
    if (applying) {
        return;
    }
    // Cleared first, or OnFrame would go on pulling the tile to the pointer during its way back.
    startDrag = false;
    const Nearest nearest = nearestCell();
    // The radius is in field cells, so it is scaled to units: 1.2 at scale 0.5 is 0.6.
    const float limit = minMagnitude * scale();
    // The limit alone is not enough: a drop nearer to a neighbouring cell is refused even if the
    // tile's own place is within reach.
    if (nearest.cell && nearest.distance < limit && nearest.cell->id == cell0Id) {
        applyTile(*nearest.cell);
    } else {
        returnToTray();
        if (nearest.distance < limit) {
            Log::Error("Fail"); // A drop on a wrong cell has always been logged so.
        }
    }
    if (*TutorialController::isShowing) {
        TutorialHand::resumeHand();
    }
}

void Tile::returnToTray() {
    Tweens::Kill(Object());
    // Lowered only on arrival, so that the tray's edges do not cut it off on the way.
    Tweens::LocalMove(Object(), startPos, ReturnSeconds).OnComplete(this, [this] { lift(false); });
    Tweens::Scale(Object(), Vector3(1), ReturnSeconds);
    hideCrosses();
}

void Tile::OnPointerDown(Engine::PointerEvent& /*event*/) {
    if (!*HintController::hintShowed || applying || (*HintController::hintTile).Get()) {
        return;
    }
    Cell* place = Field::activeCell(cell0Id);
    // Returns before the hint is taken, so it stays available for another tile.
    if (!place) {
        return;
    }
    // hintShowed stays true until finishApply, so this is what keeps a second tap from spending
    // the same hint on another tile.
    HintController::hintTile = this;
    applyTile(*place);
    HintController::offHint(*this);
    const PuzzleConfig& puzzle = **PuzzleConfig::instance;
    AnalyticsController::sendEvent("UseHint",
                                   {{"PuzzleId", ToText(puzzle.id)}, {"SetId", ToText(puzzle.setId)}});
}

void Tile::applyTile(Cell& cell) {
    if (applying || tileCells.empty()) {
        return;
    }
    applying = true;
    startDrag = false;
    lift(true);
    Tweens::Kill(Object());
    hideCrosses();
    const Vector3 target =
        Object().Position() + cell.Object().Position() - tileCells.front()->Object().Position();
    Tweens::Move(Object(), target, SnapSeconds);
    // The swell outlasts the move, 0.2 s against 0.1 s, so the move is over when connect runs. For
    // a field scale of 0.5 it peaks at 0.55.
    Tweens::Scale(Object(), Vector3(Swell * fieldScale()), SwellSeconds).OnComplete(this, [this] {
        connect();
    });
}

// Runs at the peak of the swell. The field's cells are not filled until the tile has settled.
void Tile::connect() {
    Tweens::Scale(Object(), Vector3(fieldScale()), SettleSeconds).OnComplete(this, [this] { finishApply(); });
    AudioController::play((*AudioController::instance).Get()->tileConnectedSound.Get());
    AdController::instance->ShowInterstitial("ApplyTile", ApplyGap);
    AnalyticsController::sendEvent("ApplyTile", GameController::parameters(**PuzzleConfig::instance));
}

void Tile::finishApply() {
    for (const int id : tileData.cells) {
        if (Cell* cell = Field::activeCell(id)) {
            cell->fill();
        }
    }
    // Recorded before the progress is saved, so that this tile can be part of it.
    TilesPanel::usedTiles->push_back(tileData.id);
    (*PuzzleConfig::instance).Get()->saveProgress();
    TilesPanel& tray = **TilesPanel::instance;
    // This runs in its own tween's callback: it leaves the tray at once, and is freed at the frame's end.
    Engine::DestroyNow(&Object());
    // The tile must have left the tray by now: isEmpty counts the children, and the last tile
    // would keep the puzzle from completing.
    tray.updateWidth();
    if (tray.isEmpty()) {
        (*GameController::instance).Get()->completePuzzle();
    }
    TutorialController::completeStep(TutorialStepType::TileDrag, nullptr);
    HintController::hintShowed = false;
    // From here on OnPointerDown can accept a tile for the next hint.
    HintController::hintTile = nullptr;
    AudioController::pulse();
}

} // namespace Game
