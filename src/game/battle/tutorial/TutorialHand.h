#pragma once

#include "game/Forward.h"

namespace Game {

/// The pointing hand of a tutorial step: it taps a button, or drags the tray's first tile to its place.
class TutorialHand final : public Engine::Component {
public:
    static void Describe(Engine::Class<TutorialHand>& type);

    void animClickHand() const;
    /// Starts after `delay` seconds, and repeats.
    void animDragHand(float delay);

    // Each does nothing without a live hand.
    static void hideHand();
    static void resumeHand();
    /// Puts the raised object back over the interface after a screen change.
    static void handCanvasEnable();

    static inline Instance<TutorialHand> instance;
    /// Of the canvas that lifts the object a step points at over the tutorial's overlay.
    static constexpr int RaisedSortingOrder = 1110;

private:
    void OnEnable() override { handCanvasEnable(); }

    Ref<SceneObject> picture; ///< What shows, and what moves and grows.
};

} // namespace Game
