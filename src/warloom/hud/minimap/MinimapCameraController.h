#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "warloom/hud/contracts/IGameUIManager.h"
#include "warloom/hud/contracts/IMinimapCameraController.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Warloom {

class IAttackManager;
class IMainCameraController;
class IMovementManager;

/// Turns the pointer into a point of the minimap camera's viewport.
class IMinimapCameraHandler : public virtual Engine::Component {
public:
    virtual void Init(IGameManager& gameMgr) = 0;
    /// False while the pointer gives no point on the minimap.
    virtual bool TryGetMinimapViewportPoint(Vector2& point) const = 0;
};

/// For a minimap camera that draws straight into a part of the screen: the pointer in viewport units.
class MinimapCameraDirectHandler final : public virtual IMinimapCameraHandler {
public:
    static void Describe(Engine::Class<MinimapCameraDirectHandler>& type);

    void Init(IGameManager& gameMgr) override;
    bool TryGetMinimapViewportPoint(Vector2& point) const override;

private:
    IMainCameraController* mainCameraController = nullptr;
};

/// For a minimap camera that draws into a texture shown by this image: the pointer on the image, while it is
/// pressed there.
class MinimapCameraUIRenderTextureHandler final : public virtual IMinimapCameraHandler,
                                                  public virtual Engine::IPressHandler {
public:
    static void Describe(Engine::Class<MinimapCameraUIRenderTextureHandler>& type);

    void Init(IGameManager& gameMgr) override;
    bool TryGetMinimapViewportPoint(Vector2& point) const override;

private:
    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& /*event*/) override { isPointerDown = false; }

    bool isPointerDown = false;
    Ref<Engine::RectTransform> rectTransform;
};

enum class MinimapCameraRendereringType { renderAlways = 0, takeSnapshot = 1, neverRender = 2 };

/// The minimap: a camera that looks straight down on the map, a canvas for what is drawn over its picture,
/// and the pointer on it. A primary press moves the main camera there, holding keeps moving it, and a
/// secondary press sends the local player's selected units there.
class MinimapCameraController final : public virtual IMinimapCameraController,
                                      public virtual IUIPriorityCondition {
public:
    static void Describe(Engine::Class<MinimapCameraController>& type);

    [[nodiscard]] int ServicePriority() const override { return 100; }
    void Init(IGameManager& gameMgr) override;

    [[nodiscard]] Engine::Camera* MinimapCamera() const override { return minimapCamera; }
    [[nodiscard]] Engine::Canvas* MinimapCanvas() const override { return minimapCanvas; }

    [[nodiscard]] bool IsMouseOverMinimap() const override;
    /// `viewportPoint` is in the units of the rectangles of the minimap camera's viewport.
    bool IsMouseOverMinimap(Vector2 viewportPoint, Vector3& hitPosition) const;
    bool WorldPointToLocalPointInMinimapCanvas(Vector3 worldPoint, Vector3& localPoint,
                                               float height = 0) const override;
    [[nodiscard]] Vector2 WorldPointToScreenPoint(Vector3 worldPoint) const override;

    void OnLeftMouseClick(Vector3 hitPoint);
    void OnRightMouseClick(Vector3 hitPoint);

private:
    [[nodiscard]] bool IsClaimActive() const override { return IsMouseOverMinimap(); }
    void OnFrame() override;
    /// Also catches moves of the main camera that were not announced, such as its first placing.
    void OnLateFrame() override;
    void HandleCameraPositionUpdated();
    Engine::Routine TakeSnapshot();

    Ref<Engine::Camera> minimapCamera;
    Ref<Engine::Canvas> minimapCanvas;
    MinimapCameraRendereringType rendereringType = MinimapCameraRendereringType::takeSnapshot;
    Ref<SceneObject> minimapCameraHandlerObj;
    LayerMask terrainLayerMask;
    bool movementEnabled = true;
    bool dragMovementEnabled = true;
    bool selectedUnitsMovementEnabled = true;
    bool followMainCameraRotation = true;
    Ref<Engine::RectTransform> cursor;
    Ref<Engine::RectTransform> canvas;

    bool isReady = false;      ///< Init found every field that it needs.
    bool cursorPlaced = false; ///< Its canvas may take its place only after Init.
    Vector3 lastCameraPosition;
    Quaternion lastCameraRotation;
    Ref<Engine::RectTransform> minimapCanvasRect;
    Ref<IMinimapCameraHandler> minimapCameraHandler;
    IGameLoggingService* logger = nullptr;
    IGameUIManager* gameUIMgr = nullptr;
    ISelectionManager* selectionMgr = nullptr;
    IMovementManager* mvtMgr = nullptr;
    IAttackManager* attackMgr = nullptr;
    IMainCameraController* mainCameraController = nullptr;
};

} // namespace Warloom
