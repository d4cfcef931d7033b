/*
 * Registers a material's five fields by name, so that its class description can reach the private
 * members behind them.
 */
#include "engine/render/Material.h"

#include "engine/content/Class.h"

namespace Engine {

void Material::Describe(Class<Material>& type) {
    type.Field("color", &Material::color);
    type.Field("texture", &Material::texture);
    type.Field("tileSize", &Material::tileSize);
    type.Field("lit", &Material::lit);
    type.Field("blend", &Material::blend);
}

} // namespace Engine
