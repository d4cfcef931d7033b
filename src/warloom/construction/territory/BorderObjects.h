#pragma once

#include "warloom/construction/territory/IBorderObject.h"
#include "warloom/match/pooling/PoolableObject.h"
#include "warloom/match/utilities/ColoredRenderer.h"

namespace Engine {
class Canvas;
class Image;
} // namespace Engine

namespace Warloom {

class IMinimapCameraController;

/// A territory as it is seen on the ground: an object over its centre, scaled to the territory and painted in
/// its faction's colour.
class BorderObject final : public PoolableObject, public virtual IBorderObject {
public:
    static void Describe(Engine::Class<BorderObject>& type);

    void OnSpawn(const BorderObjectSpawnInput& input) override;
    void Despawn() override;

private:
    void OnPoolableObjectInit() override;

    std::vector<ColoredRenderer> coloredRenderers;
    float height = 20;        ///< World height at which it stands.
    float sizeMultiplier = 2; ///< Its scale for each unit of the territory's radius.
    IBuildingManager* buildingMgr = nullptr;
};

/// A territory as it is seen on the minimap.
class BorderMinimapUIObject final : public PoolableObject, public virtual IBorderObject {
public:
    static void Describe(Engine::Class<BorderMinimapUIObject>& type);

    void OnSpawn(const BorderObjectSpawnInput& input) override;
    void Despawn() override;

private:
    void OnPoolableObjectInit() override;

    Ref<Engine::Image> image;
    Ref<Engine::Canvas> canvas;
    float height = 20;
    IMinimapCameraController* minimapCamera = nullptr; ///< Null when it could not be initialised.
    IBuildingManager* buildingMgr = nullptr;
};

} // namespace Warloom
