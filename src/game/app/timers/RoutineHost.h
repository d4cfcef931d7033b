#pragma once

#include "game/app/util/InstanceCreator.h"

namespace Game {

/// Runs the routines of objects that may not be active themselves. It stays across scene changes.
class RoutineHost final : public Engine::Component {
public:
    [[nodiscard]] static RoutineHost& Instance() { return InstanceCreator::Shared<RoutineHost>(); }
};

} // namespace Game
