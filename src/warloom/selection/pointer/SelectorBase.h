#pragma once

#include "warloom/match/utilities/RaycastHitter.h"
#include "warloom/selection/contracts/ISelector.h"

#include <optional>

namespace Warloom {

class IGameUIManager;
class TerrainAreaType;
struct EntitySelectionEventArgs;

/// What every selector shares: when it may read the pointer, what can be tapped, and selecting the entities
/// around one, which a second tap within half a second does.
class SelectorBase : public virtual ISelector {
public:
    static void Describe(Engine::Class<SelectorBase>& type);

    void Init(IGameManager& manager) override;

    [[nodiscard]] const std::string& EntitySelectionLayer() const override { return entitySelectionLayer; }
    [[nodiscard]] LayerMask ClickableLayerMask() const override { return clickableLayerMask; }
    [[nodiscard]] LayerMask EntitySelectionLayerMask() const override;

    void SelectEntitisInRange(IEntity* source, bool playerCommand) override;
    void FlashSelection(IEntity* entity, bool isFriendly) override;

    bool Unlock(const IGameService& service) override;
    bool Lock(const IGameService& service) override;
    /// Still true for one frame after the release, in which the tap that ended the lock may arrive.
    [[nodiscard]] bool IsLocked() const { return lockedBy || isAwaitingUnlock; }

protected:
    /// Which of the source's faction a range selection takes.
    enum class Likeness { sameCode, anyCode };
    /// What the pointer is over.
    struct PointerHit {
        Vector3 point;
        Ref<IEntity> entity;
        bool isTerrain = false;
    };

    /// Two taps within this many seconds belong together.
    static constexpr float QuickTapSeconds = 0.5F;

    virtual void OnInit() {}
    virtual void OnInactiveUpdate() {}
    virtual void OnActiveUpdate() {}

    void SelectAround(IEntity* source, Likeness likeness);
    [[nodiscard]] std::optional<PointerHit> CastPointerRay() const;

    IGameManager* gameMgr = nullptr;
    ISelectionManager* selectionMgr = nullptr;
    IMainCameraController* mainCameraController = nullptr;

private:
    void OnFrame() override;

    [[nodiscard]] bool OwnsPointer() const;
    [[nodiscard]] ErrorMessage TestRangeCandidate(const IEntity* source, const IEntity* candidate) const;
    void HandleEntitySelectedGlobal(IEntity& entity, const EntitySelectionEventArgs& args);

    bool enableDoubleClickSelect = true;
    bool doubleClickSelectVisibleEntities = true;
    float doubleClickSelectRange = 130;
    std::string entitySelectionLayer = "EntitySelection";
    std::vector<Ref<TerrainAreaType>> clickableTerrainAreas;
    float flashTime = 1;          ///< Seconds in all.
    float flashRepeatTime = 0.2F; ///< Seconds between two toggles.
    Color friendlyFlashColor = Color::Green;
    Color enemyFlashColor = Color::Red;

    LayerMask clickableLayerMask;
    std::optional<RaycastHitter> raycast; ///< None until Init has succeeded.
    bool onlyTargetCode = true;           ///< The last gesture's choice, which other callers inherit.
    bool lockDoubleClick = false;
    float doubleClickTimer = 0; ///< Seconds left for a second tap.
    Ref<const IGameService> lockedBy;
    bool isAwaitingUnlock = false;

    IGameUIManager* gameUIMgr = nullptr;
    IBuildingPlacement* placementMgr = nullptr;
    ITerrainManager* terrainMgr = nullptr;
    IGridSearchHandler* gridSearch = nullptr;
};

} // namespace Warloom
