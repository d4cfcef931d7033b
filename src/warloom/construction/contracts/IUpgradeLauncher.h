/*
 * Marks a pending-task component by type alone, adding no members.
 */
#pragma once

#include "warloom/entities/contracts/IPendingTaskEntityComponent.h"

namespace Warloom {

class IUpgradeLauncher : public virtual IPendingTaskEntityComponent {};

} // namespace Warloom
