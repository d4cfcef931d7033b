#pragma once

#include "engine/navigation/NavMesh.h"
#include "warloom/match/contracts/WarloomDataAsset.h"

namespace Warloom {

/// A kind of ground: the layers of its colliders and its areas on the navigation mesh.
class TerrainAreaType final : public WarloomDataAsset {
public:
    static void Describe(Engine::Class<TerrainAreaType>& type);

    [[nodiscard]] const std::string& Key() const override { return key; }
    [[nodiscard]] LayerMask Layers() const { return layers; }
    [[nodiscard]] Engine::NavAreaMask NavigationMask() const;
    [[nodiscard]] float BaseHeight() const { return baseHeight; }
    /// How far above a position the ray that looks for this ground starts.
    [[nodiscard]] float TestHeightOffset() const { return testHeightOffset; }

private:
    std::string key = "unique_key";
    LayerMask layers;
    std::vector<int> navigationAreas;
    float baseHeight = 0;
    float testHeightOffset = 1;
};

} // namespace Warloom
