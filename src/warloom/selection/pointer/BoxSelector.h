#pragma once

#include "warloom/entities/contracts/EntityType.h"
#include "warloom/selection/contracts/IBoxSelector.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Warloom {

class IGameUIManager;

/// Selects the entities inside a dragged rectangle. It deliberately does not read the pointer's buttons: a
/// scene that wants a box binds OnDrawingProgress, OnDrawingComplete and Disable.
class BoxSelector final : public virtual IBoxSelector {
public:
    static void Describe(Engine::Class<BoxSelector>& type);

    void Init(IGameManager& manager) override;

    [[nodiscard]] bool IsActive() const override { return isActive; }
    void Disable() override;

    /// One step of a drag; the first sets its corner.
    void OnDrawingProgress();
    /// Selects. The rectangle stays, and keeps the pointer, until Disable.
    void OnDrawingComplete();

private:
    [[nodiscard]] bool IsLargeEnough() const {
        return Engine::Distance(initialMousePosition, finalMousePosition) >= minSize;
    }
    void PlaceImage();
    [[nodiscard]] bool IsInBox(const IEntity& candidate) const;
    void HandleBuildingPlacementStartGlobal(IBuilding& building);

    Ref<Engine::RectTransform> canvas;
    Ref<Engine::RectTransform> image;
    EntityType selectableTypes = EntityType::unit;
    bool localPlayerOnly = true;
    float minSize = 10; ///< Pixels from corner to corner.
    bool canStartDrawingOnUI = false;

    bool isDrawing = false;
    bool isActive = false;
    Vector2 initialMousePosition;
    Vector2 finalMousePosition;

    IGameManager* gameMgr = nullptr; ///< Null until Init has succeeded.
    IGameUIManager* gameUIMgr = nullptr;
    ISelectionManager* selectionMgr = nullptr;
    ISelector* selector = nullptr;
    IMainCameraController* mainCameraController = nullptr;
    IGridSearchHandler* gridSearch = nullptr;
};

} // namespace Warloom
