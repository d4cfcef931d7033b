#pragma once

#include "game/app/windows/CustomPopup.h"

namespace Game {

/// The window of one set: a preview of each of its puzzles, and the progress of all of them.
class PuzzleSetPopup final : public CustomPopup {
public:
    static void Describe(Engine::Class<PuzzleSetPopup>& type);

    void onShow() override { updateView(); }
    void updateView() const;

private:
    Ref<Engine::Text> titleText;
    Ref<Engine::Text> categoryText;
    Ref<Engine::Slider> progressSlider;
    Ref<Engine::Text> percentText;
    Ref<Engine::RectTransform> content; ///< Holds a preview for each puzzle of a set.
};

/// Offers the grid sizes of a puzzle that has not been begun, and starts it.
class PuzzleStartPopup final : public CustomPopup {
public:
    static void Describe(Engine::Class<PuzzleStartPopup>& type);

    void onShow() override;
    /// Chooses a size: an index into the catalogue's grid sides.
    void dotsClick(int index);
    void startClick() const;

private:
    void updateView() const;

    Ref<Engine::Image> image;
    Ref<Engine::Text> piecesText;
    /// One for each grid side. Each has the children "Face/Label" and "Chosen".
    std::vector<Ref<SceneObject>> sizeButtons;
};

} // namespace Game
