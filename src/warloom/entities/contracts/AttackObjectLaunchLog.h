#pragma once

#include "warloom/match/time/TimeModifiedTimer.h"

namespace Warloom {

class IAttackObject;

/// One planned launch of an attack iteration.
struct AttackObjectLaunchLog {
    int sourceIndex = 0;
    TimeModifiedTimer preDelayTimer;
    TimeModifiedTimer postDelayTimer;
    Ref<IAttackObject> attackObject; ///< What it launched; being pooled, that may serve another by now.
    bool isLastLaunch = false;
};

} // namespace Warloom
