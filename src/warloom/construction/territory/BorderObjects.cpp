/*
 * Shows a territory on the ground and on the minimap with pooled objects. OnPoolableObjectInit
 * looks up the services, OnSpawn places, tints and scales the object from the border it is given,
 * and Despawn detaches it, hides it and hands it back to the building manager. As one object may
 * serve several borders in turn, OnSpawn sets anew whatever depends on the border.
 */
#include "warloom/construction/territory/BorderObjects.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/IBuildingManager.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/hud/contracts/IMinimapCameraController.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"

namespace Warloom {

namespace {

// An input without a border counts as one without a centre; both visuals then stop right after
// being activated.
IBuilding* CentreOf(const BorderObjectSpawnInput& input) {
    return input.border ? input.border->GetBuilding() : nullptr;
}

/// Takes the object off its parent and back into the pool.
void ReturnToPool(IBorderObject& visual, IBuildingManager* buildingMgr) {
    // Detached first, so that the pooled object no longer hangs under the centre or canvas it was
    // shown on and does not share its fate.
    visual.Object().SetParent(nullptr, Engine::Keep::worldPose);
    visual.Object().SetActive(false);
    // Null when initialisation stopped early, as it does for a minimap object without an image;
    // the object is then only detached and hidden.
    if (buildingMgr) {
        buildingMgr->DespawnBorderObject(visual, false);
    }
}

Vector2 RandomDirection() {
    Vector2 point;
    // Redrawn until the point lies in the unit circle, so that the corners of the square favour no
    // direction: (0.9, 0.9) has a squared length of 1.62 and is rejected, (0.6, 0.3) has 0.45 and
    // is kept.
    do {
        point = {Engine::Random::Range(-1.0F, 1.0F), Engine::Random::Range(-1.0F, 1.0F)};
    } while (glm::dot(point, point) > 1);
    const float length = std::sqrt(glm::dot(point, point));
    // A point almost at the middle has no usable direction, and dividing by its length would blow
    // up.
    return length <= 0.00001F ? Vector2() : point / length;
}

} // namespace

void BorderObject::Describe(Engine::Class<BorderObject>& type) {
    type.Base<PoolableObject>();
    type.Field("coloredRenderers", &BorderObject::coloredRenderers);
    type.Field("height", &BorderObject::height);
    type.Field("sizeMultiplier", &BorderObject::sizeMultiplier);
}

void BorderObject::OnPoolableObjectInit() {
    buildingMgr = gameMgr->GetService<IBuildingManager>();
}

void BorderObject::OnSpawn(const BorderObjectSpawnInput& input) {
    PoolableObject::OnSpawn(input);
    Object().SetActive(true);
    IBuilding* centre = CentreOf(input);
    if (!centre) {
        return;
    }
    const Vector3 centrePosition = centre->Object().Position();
    Object().SetPosition({centrePosition.x, height, centrePosition.z});
    Object().SetParent(&centre->Object(), Engine::Keep::worldPose);
    for (const ColoredRenderer& colored : coloredRenderers) {
        colored.UpdateColor(centre->SelectionColor(), *centre);
        if (colored.renderer) {
            colored.renderer->SetSortingOrder(input.border->SortingOrder());
        }
    }
    // A size of 10 and a multiplier of 2 give a scale of 20 along x and z. It is set after
    // parenting, as a local scale is relative to the parent.
    const float scale = input.border->Size() * sizeMultiplier;
    Object().SetLocalScale({scale, Object().LocalScale().y, scale});
}

void BorderObject::Despawn() {
    ReturnToPool(*this, buildingMgr);
}

void BorderMinimapUIObject::Describe(Engine::Class<BorderMinimapUIObject>& type) {
    type.Base<PoolableObject>();
    type.Field("image", &BorderMinimapUIObject::image);
    type.Field("height", &BorderMinimapUIObject::height);
}

void BorderMinimapUIObject::OnPoolableObjectInit() {
    if (!image) {
        logger->LogError("[BorderMinimapUIObject] The 'Image' prefab must be assigned!", this);
        return;
    }
    canvas = GetComponent<Engine::Canvas>();
    minimapCamera = gameMgr->GetService<IMinimapCameraController>();
    buildingMgr = gameMgr->GetService<IBuildingManager>();
}

void BorderMinimapUIObject::OnSpawn(const BorderObjectSpawnInput& input) {
    PoolableObject::OnSpawn(input);
    Object().SetActive(true);
    IBuilding* centre = CentreOf(input);
    Engine::Canvas* minimapCanvas = minimapCamera ? minimapCamera->MinimapCanvas() : nullptr;
    if (!centre || !minimapCanvas || !image) {
        return;
    }
    const Vector3 centrePosition = centre->Object().Position();
    Vector3 centrePoint;
    minimapCamera->WorldPointToLocalPointInMinimapCanvas(centrePosition, centrePoint, height);
    Object().SetParent(&minimapCanvas->Object(), Engine::Keep::worldPose);
    Object().SetLocalPosition(centrePoint);
    Object().SetLocalRotation(Quaternion());

    // The scale is measured on the canvas, between the centre and a second projected point; a size
    // of 10 gives a horizontal offset of 2.5 for it.
    const Vector2 offset = RandomDirection() * (input.border->Size() * 0.25F);
    Vector3 edgePoint;
    minimapCamera->WorldPointToLocalPointInMinimapCanvas(
        centrePosition + Vector3(offset.x, centrePosition.y, offset.y), edgePoint, height);
    Object().SetLocalScale(Vector3(Engine::Distance(centrePoint, edgePoint)));

    Color tint = centre->SelectionColor();
    // The opacity set on the image outlives the faction's tint.
    tint.a = image->Alpha();
    image->SetColor(tint);
    if (canvas) {
        canvas->SetSortingOrder(input.border->SortingOrder());
    }
}

void BorderMinimapUIObject::Despawn() {
    ReturnToPool(*this, buildingMgr);
}

} // namespace Warloom
