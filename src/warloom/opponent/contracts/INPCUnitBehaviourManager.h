#pragma once

#include "warloom/opponent/contracts/INPCComponent.h"

namespace Warloom {

enum class NPCUnitBehaviourState { idle, attacking, defending };

/// An army group: the units of some templates, sent where the opponent's orders say.
class INPCUnitBehaviourManager : public virtual INPCComponent {
public:
    [[nodiscard]] virtual NPCUnitBehaviourState State() const = 0;
};

} // namespace Warloom
