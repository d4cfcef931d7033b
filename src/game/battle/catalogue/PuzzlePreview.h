#pragma once

#include "game/Forward.h"

namespace Game {

class PuzzleConfig;

/// A puzzle in its set's window. A tap resumes it, or offers the grid sizes of a new one.
class PuzzlePreview final : public Engine::Component {
public:
    static void Describe(Engine::Class<PuzzlePreview>& type);

    void updateView() const;
    void onClick() const;
    [[nodiscard]] Engine::Slider& bar() const { return *progressSlider; }

    Ref<PuzzleConfig> puzzleConfig;

private:
    Ref<Engine::Image> image;
    Ref<SceneObject> completedMark;
    Ref<Engine::Slider> progressSlider;
    Ref<Engine::Text> percentText;
};

} // namespace Game
