#pragma once

#include "game/Forward.h"

namespace Game {

/// The icon and the count of a material that something needs.
class SourceResource final : public Engine::Component {
public:
    static void Describe(Engine::Class<SourceResource>& type);

    void updateView(bool exists);
    /// Flashes red, to say that it is what is lacking.
    void animRed() const;

    int id = 0;
    Ref<Engine::Image> icon;
    Ref<Engine::Text> countText;

private:
    Ref<Engine::Image> redBg;
    bool exist = false;
};

} // namespace Game
