/*
 * Binds a faction type's content fields to its members; the name is stored as `_name`.
 */
#include "warloom/match/contracts/FactionTypeInfo.h"

namespace Warloom {

void FactionTypeInfo::Describe(Engine::Class<FactionTypeInfo>& type) {
    type.Field("_name", &FactionTypeInfo::name);
    type.Field("code", &FactionTypeInfo::code);
    type.Field("limits", &FactionTypeInfo::limits);
}

} // namespace Warloom
