#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// Keeps a canvas in the world parallel to the screen, whatever the main camera's pitch and yaw.
class Billboard {
public:
    /// Takes the canvas on the owner's object. Logs an error and answers false when there is none.
    bool Init(ISceneComponent& owner, IGameManager& gameMgr);
    /// Does nothing after a failed Init.
    void FaceCamera() const;

private:
    Ref<SceneObject> canvasObject;
    Ref<SceneObject> cameraObject;
};

} // namespace Warloom
