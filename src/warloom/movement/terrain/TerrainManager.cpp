/*
 * Answers what ground a map has: which area an object belongs to, where a ray straight down meets
 * an area, and where a screen point meets the terrain. Start-up runs in a fixed order: the areas
 * are checked, a grid of rays probes each of them, the base colliders are built, and the camera
 * bounds are made from the layer mask those colliders gave. Later queries work on the list of
 * areas, whose order also gives the bit numbers of area masks. Height queries treat the map as
 * flat and answer 0, whatever the probing found.
 */
#include "warloom/movement/terrain/TerrainManager.h"

#include "engine/collision/Physics.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/match/helpers/Space.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/TerrainAreaType.h"
#include "warloom/selection/contracts/IMainCameraController.h"

namespace Warloom {

void TerrainManager::Describe(Engine::Class<TerrainManager>& type) {
    type.Field("areas", &TerrainManager::areas);
    type.Field("mapSize", &TerrainManager::mapSize);
    type.Field("lowerLeftCorner", &TerrainManager::lowerLeftCorner);
    type.Field("upperRightCorner", &TerrainManager::upperRightCorner);
    type.Field("heightCacheDistance", &TerrainManager::heightCacheDistance);
    type.Field("heightCacheSampleOffset", &TerrainManager::heightCacheSampleOffset);
    type.Field("baseTerrainLayer", &TerrainManager::baseTerrainLayer);
    type.Field("baseTerrainCenter", &TerrainManager::baseTerrainCenter);
    type.Field("baseTerrainSize", &TerrainManager::baseTerrainSize);
    type.Field("cameraBoundariesToBaseTerrainPositionMargin",
               &TerrainManager::cameraBoundariesToBaseTerrainPositionMargin);
    type.Field("enableSideBaseTerrain", &TerrainManager::enableSideBaseTerrain);
}

// The services come first because the checks log through them. A bad list of areas ends the set-up
// early: the cache stays empty, the base mask keeps its default and BaseTerrainCameraBounds()
// returns null.
void TerrainManager::Init(IGameManager& gameMgr) {
    logger = gameMgr.GetService<IGameLoggingService>();
    mainCameraController = gameMgr.GetService<IMainCameraController>();
    if (!CheckAreas()) {
        return;
    }
    // A failure in here is only logged; the base terrain and the camera bounds are made all the
    // same.
    CacheHeights();
    CreateBaseTerrain();
    // Needs the mask that CreateBaseTerrain() has just stored. Made before that call, the hitter
    // would be given the default mask instead of the colliders' layer.
    cameraBounds.emplace(RaycastHitter(baseTerrainLayerMask), mainCameraController->MainCamera(),
                         cameraBoundariesToBaseTerrainPositionMargin);
}

// The && chain ends at the first check that fails, so one message is logged at a time, and invalid
// entries are reported before duplicates are looked for.
bool TerrainManager::CheckAreas() const {
    // Counts over the whole list, the entry itself included: in [A, B, A] the count for A is 2, so
    // the check fails at the first element.
    const auto isUnique = [this](const Ref<TerrainAreaType>& area) {
        return std::ranges::count(areas, area) == 1;
    };
    return logger->RequireTrue(!areas.empty(),
                               "[TerrainManager] The 'Areas' field must at least have one element!") &&
           logger->RequireValid(areas, "[TerrainManager] The 'Areas' field has some invalid elements!") &&
           logger->RequireTrue(std::ranges::all_of(areas, isUnique),
                               "[TerrainManager] The 'Areas' field can not have duplicate elements!");
}

// Drops one ray per grid point and area and keeps the heights of those that hit. The y of both
// corners is the world's z. The upper corner is left out: from 0 to 120 a distance of 50 samples
// 0, 50 and 100, and a distance of 1 samples 0 to 119.
void TerrainManager::CacheHeights() {
    // A distance of 0 would never advance the loops below, and a negative one would lead them away
    // from the upper corner.
    if (!logger->RequireTrue(heightCacheDistance > 0, "[TerrainManager] The height cache movement distance "
                                                      "(field: 'Height Cache Distance') must be > 0.")) {
        return;
    }
    bool foundGround = false;
    for (const Ref<TerrainAreaType>& area : areas) {
        auto& heights = heightCacheDict[area->Key()];
        // The position query adds the area's own test offset to this. A base height of 2, a sample
        // offset of 10 and a test offset of 1 start the ray at 13, and ground above that is not
        // found.
        const float top = area->BaseHeight() + static_cast<float>(heightCacheSampleOffset);
        for (int x = lowerLeftCorner.x; x < upperRightCorner.x; x += heightCacheDistance) {
            for (int z = lowerLeftCorner.y; z < upperRightCorner.y; z += heightCacheDistance) {
                // On a miss, ground is just the start position handed back, so its height must not
                // be stored; the point then has no entry.
                if (Vector3 ground; GetTerrainAreaPosition(Vector3(x, top, z), *area, ground)) {
                    heights[{x, z}] = ground.y;
                    // One hit in one area satisfies the check after the loops. It does not show
                    // that each area has ground.
                    foundGround = true;
                }
            }
        }
    }
    logger->RequireTrue(foundGround,
                        "[TerrainManager] No terrain object belonging to the assigned terrain areas has been "
                        "detected in the scene",
                        this);
}

void TerrainManager::CreateBaseTerrain() {
    const int layer = WarloomHelper::TryNameToLayer(baseTerrainLayer);
    SceneObject& bottom = CreateBaseCollider("BaseTerrain_Collider_Bottom", layer);
    bottom.SetPosition(baseTerrainCenter);
    // The walls below are given the same layer, so this mask covers them as well.
    baseTerrainLayerMask = LayerMask::Of(bottom.Layer());
    if (!enableSideBaseTerrain) {
        return;
    }
    // With the default size of 350 by 350 and centre (60, 0, 60), half is 175, so the walls stand
    // at x 235 and -115 and at z 235 and -115.
    const Vector2 half = baseTerrainSize / 2.0F;
    const Vector3 offsets[] = {{half.x, 0, 0}, {-half.x, 0, 0}, {0, 0, half.y}, {0, 0, -half.y}};
    for (int side = 0; side < 4; ++side) {
        SceneObject& wall = CreateBaseCollider(Format("BaseTerrain_Collider_Side_{0}", side + 1), layer);
        wall.SetLocalPosition(baseTerrainCenter + offsets[side]);
        // The first two walls lie on the x sides and are tipped about z, the other two lie on the
        // z sides and are tipped about x. Each slab so turns its thin side towards the centre.
        wall.SetLocalEulerAngles(side < 2 ? Vector3(0, 0, 90) : Vector3(90, 0, 0));
    }
}

// Each collider is the same slab, 1 thick, with the y of baseTerrainSize as its depth along z. It
// is up to the caller to place and turn it.
SceneObject& TerrainManager::CreateBaseCollider(std::string name, int layer) {
    SceneObject& object = Engine::CreateObject(std::move(name), &Object());
    object.SetLayer(layer);
    object.AddComponent<Engine::BoxCollider>().SetSize({baseTerrainSize.x, 1, baseTerrainSize.y});
    return object;
}

// Neither the position nor the areas have a say. The other height queries end here, so they do not
// fail either.
bool TerrainManager::SampleHeight(Vector3 /*position*/, TerrainAreaList /*areaTypes*/, float& height) const {
    height = 0;
    return true;
}

bool TerrainManager::SampleHeight(Vector3 position, const IMovementComponent& refMvtComp,
                                  float& height) const {
    return SampleHeight(position, refMvtComp.TerrainAreas(), height);
}

// Gives the same answer as SampleHeight() and leaves the cache alone. No position is reported as
// missing, so the warning flag has nothing to act on.
ErrorMessage TerrainManager::TryGetCachedHeight(Vector3 position, TerrainAreaList areaTypes, float& height,
                                                bool /*logWarning*/) const {
    SampleHeight(position, areaTypes, height);
    return ErrorMessage::none;
}

// The null test passes over empty entries, which can still be in the list because CheckAreas()
// reports them without taking them out.
const TerrainAreaType* TerrainManager::FindArea(std::string_view areaKey) const {
    const auto found =
        std::ranges::find_if(areas, [&](const auto& area) { return area && area->Key() == areaKey; });
    if (found == areas.end()) {
        logger->LogError(Format(
            "[TerrainManager] The input area key: {0} has not been registered for this map!", areaKey));
        return nullptr;
    }
    return *found;
}

bool TerrainManager::IsTerrainArea(const SceneObject& obj, std::string_view areaKey) const {
    const TerrainAreaType* area = FindArea(areaKey);
    return area && IsTerrainArea(obj, *area);
}

// Membership goes by layer alone, so two areas that share a layer both claim the object.
bool TerrainManager::IsTerrainArea(const SceneObject& obj, const TerrainAreaType& areaType) const {
    return areaType.Layers().Contains(obj.Layer());
}

// An empty list stands for any area and accepts every object. Otherwise each area is looked up by
// its key, so the layers tested are those of the map's own area with that key, and an unknown key
// is logged and does not match.
bool TerrainManager::IsTerrainArea(const SceneObject& obj, TerrainAreaList areaTypes) const {
    return areaTypes.empty() ||
           std::ranges::any_of(areaTypes, [&](const auto& area) { return IsTerrainArea(obj, area->Key()); });
}

bool TerrainManager::IsTerrainArea(const SceneObject& obj, int areaLayer) const {
    if (!WarloomHelper::IsValidIndex(areaLayer, areas)) {
        logger->LogError(Format(
            "[TerrainManager] The input area layer: {0} has not been registered for this map!", areaLayer));
        return false;
    }
    return IsTerrainArea(obj, *areas[areaLayer]);
}

// Bit i stands for areas[i]. With the areas [A, B, C], the list [C, A] sets bits 0 and 2. An empty
// list gives all areas, while a list of nothing but unknown areas gives an empty mask.
TerrainAreaMask TerrainManager::TerrainAreasToMask(TerrainAreaList areaTypes) const {
    TerrainAreaMask mask(areaTypes.empty() ? TerrainAreaMask::AllAreas : 0);
    for (const Ref<TerrainAreaType>& area : areaTypes) {
        if (const int index = WarloomHelper::IndexOf(areas, area); index >= 0) {
            mask.Add(index);
        }
    }
    return mask;
}

bool TerrainManager::GetTerrainAreaPosition(Vector3 inPosition, std::string_view areaKey,
                                            Vector3& outPosition) const {
    // Set before the lookup, so the caller gets its own position back even when the key is
    // unknown.
    outPosition = inPosition;
    const TerrainAreaType* area = FindArea(areaKey);
    return area && GetTerrainAreaPosition(inPosition, *area, outPosition);
}

// Casts down without limit from the test offset above the position. The offset thus decides how
// far below the ground a position may lie and still be lifted onto it: at y 5 with an offset of 2
// the ray starts at 7, so ground at 6.5 is found and ground at 7.5 is not.
bool TerrainManager::GetTerrainAreaPosition(Vector3 inPosition, const TerrainAreaType& areaType,
                                            Vector3& outPosition) const {
    const Engine::Ray down{inPosition + Engine::Axis::Up * areaType.TestHeightOffset(), -Engine::Axis::Up};
    const auto hit = Engine::Physics::Raycast(down, Engine::Infinity, areaType.Layers());
    outPosition = hit ? hit->point : inPosition;
    return hit.has_value();
}

// Tries each area and keeps the hit nearest to the input: from y 5, hits at y 0 and y 4 are 25 and
// 1 away squared, so the second wins. On a tie the earlier area stays. An empty list succeeds with
// the position unchanged, as no area was asked for.
bool TerrainManager::GetTerrainAreaPosition(Vector3 inPosition, TerrainAreaList areaTypes,
                                            Vector3& outPosition) const {
    outPosition = inPosition;
    bool found = false;
    for (const Ref<TerrainAreaType>& area : areaTypes) {
        if (Vector3 ground; GetTerrainAreaPosition(inPosition, *area, ground) &&
                            (!found || Engine::SqrDistance(ground, inPosition) <
                                           Engine::SqrDistance(outPosition, inPosition))) {
            outPosition = ground;
            found = true;
        }
    }
    return found || areaTypes.empty();
}

// Casts one ray against the layers of all the wanted areas together, so the first terrain along it
// is taken, whichever area it belongs to. Objects on other layers do not stop the ray.
bool TerrainManager::ScreenPointToTerrainPoint(Vector2 screenPoint, TerrainAreaList areaTypes,
                                               Vector3& terrainPoint) const {
    LayerMask mask;
    for (const Ref<TerrainAreaType>& area : areaTypes.empty() ? Areas() : areaTypes) {
        mask = mask | area->Layers();
    }
    const auto hit =
        Engine::Physics::Raycast(mainCameraController->ScreenPointToRay(screenPoint), Engine::Infinity, mask);
    // There is no input position to fall back on here, so only the return value tells a miss from
    // a hit.
    terrainPoint = hit ? hit->point : Vector3();
    return hit.has_value();
}

} // namespace Warloom
