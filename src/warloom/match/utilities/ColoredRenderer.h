#pragma once

#include "warloom/Forward.h"

namespace Engine {
class MeshRenderer;
}

namespace Warloom {

/// One material of an entity's model that shows its faction's colour.
struct ModelCacheAwareColoredRenderer {
    static void Describe(Engine::Class<ModelCacheAwareColoredRenderer>& type);

    void UpdateColor(Color color, const IEntity& entity) const;

    Ref<Engine::MeshRenderer> renderer;
    int materialID = 0;
    float transparency = 0; ///< 0..1
    float darkness = 0;     ///< 0..1. It replaces the colour's own brightness.
};

/// The same, for a colour property of any name.
struct ColoredRenderer : ModelCacheAwareColoredRenderer {
    static void Describe(Engine::Class<ColoredRenderer>& type);

    void UpdateColor(Color color, const IEntity& entity) const;

    std::string colorPropertyName; ///< Empty for "_Color".
};

} // namespace Warloom
