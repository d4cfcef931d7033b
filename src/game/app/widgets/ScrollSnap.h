#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "game/Forward.h"

namespace Game {

/// The main menu's carousel of worlds. It stands beside the scroll view that moves the pages, enlarges the
/// page nearest the centre, snaps to it after a drag and shows that world's progress.
class ScrollSnap final : public virtual Engine::IDragHandler {
public:
    static void Describe(Engine::Class<ScrollSnap>& type);

    /// Centres the world of the player's battle level.
    void init();

    static inline Instance<ScrollSnap> instance;
    static inline AppStatic<int> centerId;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& /*event*/) override { updateScale(); }
    void OnEndDrag(Engine::PointerEvent& /*event*/) override { snapRoutine = StartRoutine(snap()); }

    /// The battle level has no top, so the last page stands for all worlds from there on.
    [[nodiscard]] int currentWorld() const;
    void updateScale() const;
    void updateProgress() const;
    void updateCameras() const;
    Routine snap();

    Ref<SceneObject> content; ///< Its children are the pages; a page's first child is its highlight.
    std::vector<Ref<SceneObject>> cameras; ///< Each page's animated preview; only the centred one is active.
    float scale = 2;                       ///< The largest scale of a page.
    Engine::CallbackList<> actionEnd;
    Ref<SceneObject> startButton;
    Ref<SceneObject> startInactiveButton;
    Ref<SceneObject> wonLabel;    ///< On the greyed button, for a world that is behind the player.
    Ref<SceneObject> closedLabel; ///< On the greyed button, for a world that is still ahead.
    Ref<Engine::Slider> levelsSlider;
    Ref<Engine::Text> levelsText;

    bool active = false; ///< From the start of a drag until it snaps.
    RoutineHandle snapRoutine;
};

} // namespace Game
