#pragma once

#include "warloom/entities/components/FactionEntityTargetComponent.h"
#include "warloom/entities/components/TargetProgressComponentBase.h"

namespace Warloom {

/// The base of a component that works in timed steps on an entity of kind T.
template <class T>
using FactionEntityTargetProgressComponent = FactionEntityTargetComponent<T, TargetProgressComponentBase>;

} // namespace Warloom
