#pragma once

#include "warloom/match/utilities/SmoothInput.h"
#include "warloom/selection/camera/MainCameraHandlerBase.h"

namespace Warloom {

class TerrainAreaType;

/// Moves the camera between two heights or, with native zoom, changes its field of view between two values.
/// Near the ground it pivots: it slides back and flattens its pitch. A subclass turns input into `zoomValue`
/// and `zoomDirection`.
class MainCameraZoomHandlerBase : public MainCameraHandlerBase, public virtual IMainCameraZoomHandler {
public:
    static void Describe(Engine::Class<MainCameraZoomHandlerBase>& type);

    void Init(IGameManager& gameMgr) override;
    void Apply() override;

    [[nodiscard]] bool UseCameraNativeZoom() const override { return useCameraNativeZoom; }
    [[nodiscard]] float InitialHeight() const override { return initialHeight; }
    [[nodiscard]] float LookAtTargetMinHeight() const override;
    [[nodiscard]] float ZoomRatio() const override;
    [[nodiscard]] float CurrZoomSpeed() const override { return SpeedOf(zoomSpeed); }
    [[nodiscard]] bool IsZooming() const override { return isPointerInputActive || zoomValue != 0; }

    void DisableNearMinHeightPivot(bool resetRotation) override;

protected:
    /// The point is the ground of `heightOffsetTerrainAreas` at the screen's centre, for a subclass that
    /// keeps its height above hills.
    virtual void ApplyTransformZoom(Vector3 middleScreenTerrainPoint);

    [[nodiscard]] bool AcceptsInput() const;

    float zoomValue = 0; ///< This frame's request, along `zoomDirection`.
    Vector3 zoomDirection;
    ITerrainManager* terrainMgr = nullptr;

private:
    /// Smooths the request and answers how far it zooms in this frame.
    float TakeZoomStep();
    [[nodiscard]] float NativeZoom() const;
    void SetCameraNativeZoom(float value, bool forceUpdate);
    void SetHeight(float height);

    [[nodiscard]] float PivotBandTop() const { return minHeight + pivotMinHeightRange; }
    void HandleNearMinHeightPivot();
    void Pivot();

    SmoothSpeedRange zoomSpeed{{8, 15}, false, 0.1F};
    bool useCameraNativeZoom = false; ///< Then the three heights are fields of view, or orthographic sizes.
    float initialHeight = 15;
    float minHeight = 5;
    float maxHeight = 18;
    bool allowBuildingPlaceZoom = true;
    std::vector<Ref<TerrainAreaType>> heightOffsetTerrainAreas;
    bool pivotNearMinHeight = true;
    float pivotMinHeightRange = 5;
    float pivotTargetAngle = 25; ///< The pitch at the minimum height.
    float pivotMoveBackwardsDistance = 5;

    float lastZoomValue = 0; ///< The smoothed request.
    bool isPivoting = false;
    Vector3 pivotCameraPositionTargetRef; ///< Where on the ground the camera ends at the minimum height.
    IBuildingPlacement* placementMgr = nullptr;
};

} // namespace Warloom
