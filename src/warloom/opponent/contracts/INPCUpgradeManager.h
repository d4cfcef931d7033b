#pragma once

#include "warloom/Forward.h"

namespace Warloom {

class IUpgradeLauncher;

/// Not an opponent component's contract: its manager is registered under its own class.
class INPCUpgradeManager {
public:
    virtual ~INPCUpgradeManager() = default;
    virtual bool OnUpgradeLaunchRequest(IUpgradeLauncher* upgradeLauncher, int taskID) = 0;
};

} // namespace Warloom
