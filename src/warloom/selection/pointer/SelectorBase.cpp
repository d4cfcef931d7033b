/*
 * Holds what selectors share: ownership of the pointer, a lock for other services, the ray under
 * the pointer and the selection of similar entities. Init must succeed before OnFrame does
 * anything; then a frame goes to the inactive hook, to the locked state or to the active hook.
 * Derived classes cast the ray and call SelectAround, which searches near an entity and filters
 * through TestRangeCandidate. A double click takes the same path, starting from the global
 * selection event.
 */
#include "warloom/selection/pointer/SelectorBase.h"

#include "engine/app/App.h"
#include "engine/collision/Collider.h"
#include "engine/collision/Physics.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/hud/contracts/IGameUIManager.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/contracts/TerrainAreaType.h"
#include "warloom/selection/contracts/IEntitySelection.h"
#include "warloom/selection/contracts/IEntitySelectionMarker.h"
#include "warloom/selection/contracts/IMainCameraController.h"
#include "warloom/selection/contracts/ISelectionManager.h"
#include "warloom/selection/parts/EntitySelectionCollider.h"

namespace Warloom {

void SelectorBase::Describe(Engine::Class<SelectorBase>& type) {
    type.Base<Engine::Component>();
    type.Field("enableDoubleClickSelect", &SelectorBase::enableDoubleClickSelect);
    type.Field("doubleClickSelectVisibleEntities", &SelectorBase::doubleClickSelectVisibleEntities);
    type.Field("doubleClickSelectRange", &SelectorBase::doubleClickSelectRange);
    type.Field("entitySelectionLayer", &SelectorBase::entitySelectionLayer);
    type.Field("clickableTerrainAreas", &SelectorBase::clickableTerrainAreas);
    type.Field("flashTime", &SelectorBase::flashTime);
    type.Field("flashRepeatTime", &SelectorBase::flashRepeatTime);
    type.Field("friendlyFlashColor", &SelectorBase::friendlyFlashColor);
    type.Field("enemyFlashColor", &SelectorBase::enemyFlashColor);
}

void SelectorBase::Init(IGameManager& manager) {
    gameMgr = &manager;
    gameUIMgr = manager.GetService<IGameUIManager>();
    selectionMgr = manager.GetService<ISelectionManager>();
    placementMgr = manager.GetService<IBuildingPlacement>();
    terrainMgr = manager.GetService<ITerrainManager>();
    mainCameraController = manager.GetService<IMainCameraController>();
    gridSearch = manager.GetService<IGridSearchHandler>();

    // Starts with the entities' layer; the terrain layers are added below.
    clickableLayerMask = EntitySelectionLayerMask();
    if (!manager.GetService<IGameLoggingService>()->RequireValid(
            clickableTerrainAreas,
            Format("[{0}] 'Clickable Terrain Areas' field has some invalid elements!", ClassName()), this)) {
        // Leaves raycast empty, so OnFrame stays idle, and neither the subscription nor OnInit
        // takes place.
        return;
    }
    manager.GetService<IGlobalEventPublisher>()->EntitySelectedGlobal.Subscribe(
        this, &SelectorBase::HandleEntitySelectedGlobal);
    for (const TerrainAreaType* area : clickableTerrainAreas) {
        clickableLayerMask = clickableLayerMask | area->Layers();
    }
    // Built once the mask is complete. Its presence is also what OnFrame takes as the sign of a
    // finished Init.
    raycast.emplace(clickableLayerMask);
    OnInit();
}

LayerMask SelectorBase::EntitySelectionLayerMask() const {
    return LayerMask::Of(Engine::Layers::Find(entitySelectionLayer));
}

void SelectorBase::OnFrame() {
    if (!raycast) {
        return;
    }
    // Runs before the ownership test, so the double-click window also closes while the selector is
    // locked or does not own the pointer.
    if (doubleClickTimer > 0) {
        doubleClickTimer -= Engine::Time::Delta();
    }
    if (!OwnsPointer()) {
        OnInactiveUpdate();
    } else if (IsLocked()) {
        // Neither hook runs in such a frame. Clearing the flag here means that the wait begun by
        // Unlock takes a frame in which the selector owns the pointer.
        isAwaitingUnlock = false;
    } else {
        OnActiveUpdate();
    }
}

bool SelectorBase::OwnsPointer() const {
    return gameMgr->State() == GameStateType::running && !placementMgr->IsLocalPlayerPlacingBuilding() &&
           gameUIMgr->HasPriority(*this) && !Engine::Ui::IsPointerOver();
}

bool SelectorBase::Lock(const IGameService& service) {
    // There is one holder and no counting: a second Lock fails even for the service that already
    // holds it.
    if (lockedBy) {
        return false;
    }
    lockedBy = &service;
    isAwaitingUnlock = false;
    return true;
}

bool SelectorBase::Unlock(const IGameService& service) {
    // Also covers the unlocked state, since null differs from the address of a service.
    if (lockedBy != &service) {
        return false;
    }
    lockedBy = nullptr;
    isAwaitingUnlock = true;
    return true;
}

std::optional<SelectorBase::PointerHit> SelectorBase::CastPointerRay() const {
    Engine::RaycastHit hit;
    if (!raycast->Hit(mainCameraController->ScreenPointToRay(Engine::Input::PointerPosition()), hit)) {
        return std::nullopt;
    }
    const SceneObject& object = hit.collider->Object();
    // The entity is known through the selection collider on the object that was hit. Without that
    // component the hit still counts, with a null entity and the terrain flag to tell what it was.
    const auto* collider = object.GetComponent<EntitySelectionCollider>();
    return PointerHit{hit.point, collider ? collider->GetEntity() : nullptr,
                      terrainMgr->IsTerrainArea(object)};
}

void SelectorBase::FlashSelection(IEntity* entity, bool isFriendly) {
    // An entity that is gone or has no marker simply does not flash.
    if (IEntitySelectionMarker* marker = Engine::Exists(entity) ? entity->SelectionMarker() : nullptr) {
        marker->StartFlash(flashTime, flashRepeatTime, isFriendly ? friendlyFlashColor : enemyFlashColor);
    }
}

void SelectorBase::HandleEntitySelectedGlobal(IEntity& entity, const EntitySelectionEventArgs& args) {
    // Selections not made by the local player's click neither start nor complete a double click.
    if (lockDoubleClick || !args.isLocalPlayerClickSelection) {
        return;
    }
    // The first click opens the window and a second one within it selects the group. Zeroing the
    // timer afterwards makes a third click count as a first one again.
    if (doubleClickTimer <= 0) {
        doubleClickTimer = QuickTapSeconds;
        return;
    }
    doubleClickTimer = 0;
    // Held during the group selection, so that selection events raised by it are not taken for
    // further clicks.
    lockDoubleClick = true;
    if (!MultipleSelectionModeEnabled()) {
        selectionMgr->RemoveAll();
    }
    SelectAround(&entity, Likeness::sameCode);
    lockDoubleClick = false;
}

void SelectorBase::SelectAround(IEntity* source, Likeness likeness) {
    // Must be set before the search, because TestRangeCandidate reads it for each candidate.
    onlyTargetCode = likeness == Likeness::sameCode;
    SelectEntitisInRange(source, true);
}

void SelectorBase::SelectEntitisInRange(IEntity* source, bool playerCommand) {
    // Holds and repeated taps come through here as well, so turning enableDoubleClickSelect off
    // disables them too. Free entities never start a group.
    if (!enableDoubleClickSelect || !Engine::Exists(source) || source->IsFree()) {
        return;
    }
    constexpr int NoLimit = -1;
    std::vector<Ref<IEntity>> found;
    gridSearch->Search(
        source->Object().Position(), doubleClickSelectRange, NoLimit,
        [&](const SetTargetInputData& candidate) {
            return TestRangeCandidate(source, candidate.target.instance);
        },
        playerCommand, found);
    selectionMgr->Add(std::move(found));
}

ErrorMessage SelectorBase::TestRangeCandidate(const IEntity* source, const IEntity* candidate) const {
    if (!Engine::Exists(source) || !Engine::Exists(candidate) || !candidate->Selection()) {
        return ErrorMessage::invalid;
    }
    // Skipped for Likeness::anyCode; the faction test below applies to both kinds.
    if (onlyTargetCode && candidate->Code() != source->Code()) {
        return ErrorMessage::entityCodeMismatch;
    }
    if (candidate->FactionID() != source->FactionID()) {
        return ErrorMessage::factionMismatch;
    }
    // Without the visibility setting, range, code and faction are enough, and the camera is not
    // asked.
    if (!doubleClickSelectVisibleEntities) {
        return ErrorMessage::none;
    }
    const Vector3 point =
        mainCameraController->MainCamera()->WorldToScreenPoint(candidate->Selection()->Object().Position());
    // The borders belong to the screen: at 1920 by 1080, a point with x 1920 and y 500 in front of
    // the camera passes, and one with x 1921 does not.
    const Engine::ScreenSize screen = Engine::App::Current().GetScreenSize();
    // What lies behind the camera projects onto the screen too, mirrored.
    const bool isOnScreen = point.z > 0 && point.x >= 0 && point.x <= static_cast<float>(screen.width) &&
                            point.y >= 0 && point.y <= static_cast<float>(screen.height);
    return isOnScreen ? ErrorMessage::none : ErrorMessage::positionOutOfSelectionBounds;
}

} // namespace Warloom
