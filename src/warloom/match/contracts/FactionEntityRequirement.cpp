/*
 * Binds a requirement's content fields to its members; the texture header supplies the full type
 * behind the `icon` reference.
 */
#include "warloom/match/contracts/FactionEntityRequirement.h"

#include "engine/render/Texture.h"

namespace Warloom {

void FactionEntityRequirement::Describe(Engine::Class<FactionEntityRequirement>& type) {
    type.Field("name", &FactionEntityRequirement::name);
    type.Field("icon", &FactionEntityRequirement::icon);
    type.Field("codes", &FactionEntityRequirement::codes);
    type.Field("amount", &FactionEntityRequirement::amount);
}

} // namespace Warloom
