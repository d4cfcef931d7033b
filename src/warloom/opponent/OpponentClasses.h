/*
 * Declares the call that adds opponent classes to a registry.
 */
#pragma once

#include "warloom/Forward.h"

namespace Warloom {

void RegisterOpponentClasses(Engine::ClassRegistry& classes);

} // namespace Warloom
