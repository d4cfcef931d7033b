#pragma once

#include "engine/render/MeshRenderer.h"
#include "warloom/entities/model/ModelChildHandler.h"

namespace Warloom {

/// Keeps the materials and colours of a model's renderer. Every setter is false for an unknown material.
class ModelChildRendererHandler final : public ModelChildHandler<Engine::MeshRenderer> {
public:
    ModelChildRendererHandler(Engine::MeshRenderer& initial, int indexKey);

    bool SetColor(int materialID, Color color);
    bool SetColor(int materialID, const std::string& propertyName, Color color);
    bool SetMaterial(int materialID, Engine::Material* material);

private:
    struct Slot {
        Ref<Engine::Material> material;
        Color color;
        OrderedMap<std::string, Color> propertyColors;
    };

    void OnShow() override;
    [[nodiscard]] Slot* Find(int materialID);

    std::vector<Slot> slots;
};

} // namespace Warloom
