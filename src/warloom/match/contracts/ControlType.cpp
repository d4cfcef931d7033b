/*
 * Binds the content fields of a control to its members; the quoted names must match the content.
 */
#include "warloom/match/contracts/ControlType.h"

namespace Warloom {

void ControlType::Describe(Engine::Class<ControlType>& type) {
    type.Field("key", &ControlType::key);
    type.Field("defaultKeyCode", &ControlType::defaultKeyCode);
    type.Field("enableType", &ControlType::enableType);
}

} // namespace Warloom
