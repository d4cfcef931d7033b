#pragma once

#include "game/Forward.h"

namespace Game {

class Tile;

/// Sells a hint for a rewarded ad: the tiles in the tray pulse, and the next one tapped goes in by itself.
class HintController final : public Engine::Component {
public:
    static void Describe(Engine::Class<HintController>& type);

    /// Once the basic tutorial is over and a tile is left.
    void hintClick() const;
    static void showHint();
    /// Every tile but `tileHint` stops pulsing.
    static void offHint(const Tile& tileHint);

    static inline AppStatic<bool> hintShowed; ///< Until the tile that it places is in.
    /// That tile, while it moves into place. Further taps wait for it.
    static inline AppStatic<Ref<Tile>> hintTile;
};

/// The tray's line: how a piece is placed, or, while a hint waits, that the next piece tapped goes in by
/// itself, which the pulsing pieces alone do not say.
class HintLine final : public Engine::Component {
public:
    static void Describe(Engine::Class<HintLine>& type);

private:
    void OnFrame() override;

    Ref<SceneObject> usual;
    Ref<SceneObject> waiting;
};

} // namespace Game
