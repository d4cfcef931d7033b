#pragma once

#include "game/Forward.h"

namespace Game {

/// Pops up, for a moment, the child that shows where a kind of material comes from.
class SourcesIconsHelper final : public Engine::Component {
public:
    /// Does nothing for a kind without a source.
    void show(ItemType kind) const;

    static inline Instance<SourcesIconsHelper> instance;

private:
    void OnFirstFrame() override;
};

} // namespace Game
