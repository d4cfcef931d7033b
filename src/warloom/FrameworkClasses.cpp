#include "warloom/FrameworkClasses.h"

namespace Warloom {

void RegisterFrameworkClasses([[maybe_unused]] Engine::ClassRegistry& classes) {}

} // namespace Warloom
