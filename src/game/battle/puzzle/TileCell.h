#pragma once

#include "game/Forward.h"

namespace Game {

/// One cell of a tile: the same piece of the picture as the field cell that it belongs on.
class TileCell final : public Engine::Component {
public:
    static void Describe(Engine::Class<TileCell>& type);

    void init() const;
    void showCross(bool shown) const { crossImage->SetActive(shown); }

    int cellId = 0;

private:
    Ref<Engine::Image> image;
    Ref<SceneObject> crossImage; ///< Shows where it would cover a cell that is filled already.
};

} // namespace Game
