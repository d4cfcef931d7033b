#pragma once

#include "game/Forward.h"

namespace Game {

/// One square of the puzzle's field, and its piece of the picture under a cover that lifts when it is filled.
///
/// The field holds as many as the largest grid needs; those beyond the current one switch off.
class Cell final : public Engine::Component {
public:
    static void Describe(Engine::Class<Cell>& type);

    void init();
    void fill();

    int id = 0; ///< Row times the grid side plus column, from the top left of the picture.
    bool filled = false;
    Ref<Engine::Image> maskImage;
    Ref<Engine::Image> image;

private:
    Ref<Engine::Text> cellIdText;
};

} // namespace Game
