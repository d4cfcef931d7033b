#pragma once

#include "game/app/windows/CustomPopup.h"

namespace Game {

class ArenaPopup final : public CustomPopup {
public:
    static void Describe(Engine::Class<ArenaPopup>& type);

    /// Both sides start with `stake` arena coins. It costs the player nothing.
    void startArenaClick(int stake) const;
};

} // namespace Game
