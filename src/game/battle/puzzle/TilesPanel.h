#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "game/Forward.h"

namespace Engine {
class RowLayout;
class ScrollView;
} // namespace Engine

namespace Game {

class Tile;

/// The strip of tiles under the field. A sideways swipe scrolls it; a pull upwards takes the tile out.
class TilesPanel final : public virtual Engine::IDragHandler {
public:
    static void Describe(Engine::Class<TilesPanel>& type);

    /// Fills it with the tiles of the current puzzle that are not placed yet.
    void init();
    void updateWidth() const;
    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] SceneObject& Content() const;

    static inline Instance<TilesPanel> instance;
    /// The ids of the current puzzle's tiles that are in place, in that order.
    static inline AppStatic<std::vector<int>> usedTiles;

private:
    void OnWake() override { instance = this; }
    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

    Ref<Engine::RowLayout> content;
    Ref<Tile> tileTemplate;
    Ref<Engine::ScrollView> scrollView;
    Vector3 startDragV; ///< Where the drag began, in puzzle units.
};

} // namespace Game
