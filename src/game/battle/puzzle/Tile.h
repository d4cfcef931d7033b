#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "game/battle/puzzle/TileData.h"

namespace Engine {
class Canvas;
} // namespace Engine

namespace Game {

class Cell;
class TileCell;

/// A piece of the puzzle in the tray. Pulled up out of the tray it follows the finger and grows to the
/// field's size; dropped near its one place it snaps in and fills its cells.
///
/// Once it is being applied it takes no more input: it is destroyed at the end of that motion.
class Tile final : public virtual Engine::IDragHandler, public virtual Engine::IPressHandler {
public:
    static void Describe(Engine::Class<Tile>& type);

    /// Lays out its cells from `tileData`.
    void init();
    /// Moves onto that field cell, and fills its cells there.
    void applyTile(Cell& cell);

    [[nodiscard]] bool isApplying() const { return applying; }
    [[nodiscard]] float scale() const { return Object().LocalScale().x; }
    /// Lifts it out of the tray: the tray hands its drag over.
    void takeDrag();

    /// The tile on which the tray's drag began, until the drag is handed to it.
    static inline AppStatic<Ref<Tile>> beginDragTile;

    TileData tileData;
    int cell0Id = 0; ///< The field cell that its anchor must cover.

private:
    struct Nearest {
        Cell* cell = nullptr;
        float distance = std::numeric_limits<float>::infinity(); ///< In puzzle units.
    };

    void OnFrame() override;
    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;
    void OnPointerDown(Engine::PointerEvent& event) override;

    [[nodiscard]] Nearest nearestCell() const;
    void showCrosses(const Nearest& nearest) const;
    void hideCrosses() const;
    void returnToTray();
    /// Out of the tray it is drawn over the tray's edges, which cut off what lies beyond them.
    void lift(bool out) const;
    void connect();
    void finishApply();

    Ref<TileCell> tileCellTemplate; ///< Its first cell, which is the anchor.
    Ref<SceneObject> cellsTr;
    Ref<SceneObject> outlineTemplate;
    Ref<SceneObject> outlinesTr;
    Ref<SceneObject> foot;      ///< Kept under the lowest row.
    Ref<Engine::Canvas> canvas; ///< Its own, which takes it out of the tray's clip while lifted.
    float minMagnitude = 1.2F;  ///< The drop radius, in field cells.

    std::vector<Ref<TileCell>> tileCells;
    Vector3 startPos;   ///< Its local position in the tray.
    Vector3 offsetDrag; ///< From the finger, in tray cells, so that the finger leaves it in view.
    bool startDrag = false;
    bool applying = false;
    float s = 0; ///< Seconds left of its growth to the field's size.
};

} // namespace Game
