/*
 * Declares the one call that registers the lobby's classes.
 */
#pragma once

#include "warloom/Forward.h"

namespace Warloom {

void RegisterLobbyClasses(Engine::ClassRegistry& classes);

} // namespace Warloom
