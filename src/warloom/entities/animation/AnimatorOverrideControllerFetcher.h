/*
 * Names a Fetcher of animator override controllers; the engine type stays forward declared.
 */
#pragma once

#include "warloom/match/utilities/Fetcher.h"

namespace Engine {
class AnimatorOverrideController;
}

namespace Warloom {

using AnimatorOverrideControllerFetcher = Fetcher<Engine::AnimatorOverrideController>;

} // namespace Warloom
