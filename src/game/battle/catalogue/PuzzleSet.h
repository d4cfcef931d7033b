#pragma once

#include "game/Forward.h"

namespace Game {

class PuzzleSetConfig;

/// A set's card in the catalogue: its picture, its title and how much of it is done. A tap opens it.
class PuzzleSet final : public Engine::Component {
public:
    static void Describe(Engine::Class<PuzzleSet>& type);

    void init() const;
    void updateView() const;
    void onClick() const;

    Ref<PuzzleSetConfig> puzzleSetConfig;

private:
    Ref<Engine::Image> image;
    Ref<Engine::Text> titleText;
    Ref<Engine::Slider> slider;
    Ref<Engine::Text> percentText;
};

} // namespace Game
