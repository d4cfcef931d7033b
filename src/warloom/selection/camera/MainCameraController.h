#pragma once

#include "warloom/selection/contracts/IMainCameraController.h"

namespace Warloom {

/// Owns the main camera and drives its panning, rotation and zoom handlers, which may stand anywhere under
/// the same scene root. After a failed start-up, and while the match is paused, none of them runs.
class MainCameraController final : public virtual IMainCameraController {
public:
    static void Describe(Engine::Class<MainCameraController>& type);

    /// After the key bindings, and before the minimap and the terrain.
    [[nodiscard]] int ServicePriority() const override { return 50; }
    void Init(IGameManager& manager) override;

    [[nodiscard]] Engine::Camera* MainCamera() const override { return mainCamera; }
    [[nodiscard]] Engine::Camera* MainCameraUI() const override { return mainCameraUI; }
    [[nodiscard]] Vector2 MousePositionDelta() const override;

    [[nodiscard]] IMainCameraPanningHandler* PanningHandler() const override { return panningHandler; }
    [[nodiscard]] IMainCameraRotationHandler* RotationHandler() const override { return rotationHandler; }
    [[nodiscard]] IMainCameraZoomHandler* ZoomHandler() const override { return zoomHandler; }
    [[nodiscard]] bool IsTransformUpdating() const override;
    [[nodiscard]] bool IsOrthographic() const override;

    void RaiseCameraTransformUpdated() override { CameraTransformUpdated.Raise(*this); }

    [[nodiscard]] Vector2 ScreenToViewportPoint(Vector2 position) const override;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector2 position, bool applyOffset) const override;
    [[nodiscard]] Engine::Ray ScreenPointToRay(Vector2 position) const override;

private:
    void OnFrame() override;
    void OnLateFrame() override;

    void FindHandlers();
    /// What is wrong with the handlers or the interface camera; empty when nothing is.
    [[nodiscard]] std::string FindMistake() const;
    [[nodiscard]] bool IsRunning() const;

    Ref<Engine::Camera> mainCamera;
    Ref<Engine::Camera> mainCameraUI;

    std::vector<Ref<IMainCameraControlHandler>> controlHandlers;
    Ref<IMainCameraPanningHandler> panningHandler;
    Ref<IMainCameraRotationHandler> rotationHandler;
    Ref<IMainCameraZoomHandler> zoomHandler;
    Vector2 lastMousePosition;
    bool isReady = false;
    IGameManager* gameMgr = nullptr;
    ITerrainManager* terrainMgr = nullptr;
};

} // namespace Warloom
