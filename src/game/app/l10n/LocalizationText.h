#pragma once

#include "game/Forward.h"

namespace Game {

/// Keeps the authored text of its object in the player's language; `localized: true` in content. Not for a
/// text that code writes.
class LocalizationText final : public Engine::Component {
public:
    void refresh() const;

private:
    void OnEnable() override;

    Ref<Engine::Text> text; ///< Absent until it is first enabled.
    std::string defaultString;
};

} // namespace Game
