#pragma once

#include "engine/ui/drawing/Sprite.h"
#include "game/Forward.h"

namespace Game {

/// The look of a puzzle's background: a picture, a gradient over it, a pattern, and the field's colours.
class BgConfig final : public Engine::DataAsset {
public:
    static void Describe(Engine::Class<BgConfig>& type);

    int id = 0;
    Engine::Sprite bgSprite;
    Engine::Color bgGradientBottom = Engine::Color::White;
    Engine::Color bgGradientTop = Engine::Color::White;
    Engine::Sprite patternSprite;
    Engine::Color patternColor = Engine::Color::White;
    Engine::Color FieldColor = Engine::Color::White;
    Engine::Color FieldOutlineColor = Engine::Color::White;
};

class BgsConfig final : public Engine::DataAsset {
public:
    static void Describe(Engine::Class<BgsConfig>& type) { type.Field("bgs", &BgsConfig::bgs); }

    std::vector<Ref<BgConfig>> bgs;
};

/// Shows a background's look behind the puzzle.
class Bg final : public Engine::Component {
public:
    static void Describe(Engine::Class<Bg>& type);

    void updateView(const BgConfig& data) const;

private:
    Ref<Engine::Image> patternImage;
    Ref<Engine::Image> bgGradient;
    Ref<Engine::Image> bgImage;
    Ref<Engine::Image> fieldBgImage;
    Ref<Engine::Image> fieldBgOutline;
};

} // namespace Game
