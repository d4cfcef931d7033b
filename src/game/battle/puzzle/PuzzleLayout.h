#pragma once

#include "engine/ui/RectTransform.h"
#include "game/Forward.h"

namespace Game {

/// Where one part of the puzzle's screen goes while the board and the tray stand side by side.
struct SidewaysPlace {
    static void Describe(Engine::Class<SidewaysPlace>& type);

    Ref<Engine::RectTransform> rect;
    Engine::RectPlacement place;
};

/// Lays the puzzle's screen out for the window that it gets. Upright, the board stands above the tray where
/// the content puts them, and the screen is scaled up as far as the window's width and height allow, so that
/// a tall phone's board spans its width. In a window wide enough for them to stand side by side, the board
/// takes the whole height at one side, the tray and the controls go beside it, and the screen is scaled up,
/// so that the cells of a large grid can be seen and touched. It scales the board and the tray as one, since
/// a tile that leaves the tray must come to the size of the board's cells.
class PuzzleLayout final : public Engine::RectComponent {
public:
    static void Describe(Engine::Class<PuzzleLayout>& type);

    [[nodiscard]] bool isSideways() const { return sideways; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void layOut();
    void remember();
    void placeUpright(Engine::Vector2 room, float scale);
    void placeSideways(Engine::Vector2 room, float scale);
    void showHidden(bool shown) const;

    /// The least room that side by side needs, in its own units: the board's height with a margin, and
    /// beside it a tray that shows a few tiles. It is scaled up to fill the window's shorter way.
    Engine::Vector2 sidewaysRoom{1850, 1044};
    /// The least room that upright needs, in its own units: the board's width with a margin each side, and
    /// the reference height. A window with more of both is filled by scaling up.
    Engine::Vector2 uprightRoom{1080, 1920};
    std::vector<SidewaysPlace> places;
    /// What stands over the board's corner while it takes the whole height, and steps aside meanwhile.
    std::vector<Ref<SceneObject>> hiddenSideways;

    std::optional<Engine::RectPlacement> ownUpright;
    std::vector<Engine::RectPlacement> upright; ///< Of each of `places`, as the content put it.
    std::optional<Engine::Vector2> laidOutFor;
    bool sideways = false;
};

} // namespace Game
