#pragma once

#include "engine/render/MeshRenderer.h"
#include "warloom/entities/model/ModelChildHandler.h"

namespace Warloom {

/// A child of a model that can be painted.
class IModelChildRenderer : public virtual IModelChild {
public:
    virtual bool SetColor(int materialID, Color color) = 0;
    virtual bool SetColor(int materialID, const std::string& propertyName, Color color) = 0;
    virtual bool SetMaterial(int materialID, Engine::Material* material) = 0;
};

/// Keeps the materials and colours of a model's renderer. Every setter is false for an unknown material.
class ModelChildRendererHandler final : public ModelChildHandler<Engine::MeshRenderer>,
                                        public virtual IModelChildRenderer {
public:
    ModelChildRendererHandler(Engine::MeshRenderer& initial, int indexKey);

    bool SetColor(int materialID, Color color) override;
    bool SetColor(int materialID, const std::string& propertyName, Color color) override;
    bool SetMaterial(int materialID, Engine::Material* material) override;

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
