#pragma once

#include "game/Forward.h"

namespace Game {

class UIOnObject;

/// An arrow that points at something for a while: a place on the interface, or one in the world, which it
/// then follows.
class ArrowPointer final : public Engine::Component {
public:
    static void Describe(Engine::Class<ArrowPointer>& type);

    /// After `duration` seconds it fades out, over one second less, and goes.
    void show(Vector3 position, bool inUI, float duration);
    void hide() { Object().SetActive(false); }

    /// The one named "ArrowPointer"; any other points on the battle screen.
    static inline Instance<ArrowPointer> instance;
    static inline Instance<ArrowPointer> instanceInGameUI;

private:
    void OnFirstFrame() override;

    Ref<Engine::Image> arrowIcon;
    Ref<UIOnObject> uIOnObject;
};

} // namespace Game
