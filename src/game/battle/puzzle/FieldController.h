#pragma once

#include "game/Forward.h"

namespace Game {

class Field;
class TilesPanel;

/// Builds the field and the tray of the current puzzle.
class FieldController final : public Engine::Component {
public:
    static void Describe(Engine::Class<FieldController>& type);

    void initField() const;

    static inline Instance<FieldController> instance;

    Ref<Field> field;
    Ref<TilesPanel> tilesPanel;
    /// The puzzle's part of the screen. Pointer positions are taken in its plane.
    Ref<Engine::RectTransform> gameUI;

private:
    /// Another screen took over without the puzzle's way back: the battle screen must not keep the puzzle.
    void OnDisable() override;
};

} // namespace Game
