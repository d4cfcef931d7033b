#pragma once

#include "warloom/construction/contracts/IEntityComponentTracker.h"
#include "warloom/opponent/contracts/INPCComponent.h"

namespace Warloom {

class IUnitCreator;
class IUpgradeLauncher;

/// The opponent faction's unit creators and upgrade launchers, from before any component's post-init.
class INPCEntityComponentTracker : public virtual INPCComponent {
public:
    [[nodiscard]] virtual IEntityComponentTracker<IUnitCreator>* UnitCreatorTracker() const = 0;
    [[nodiscard]] virtual IEntityComponentTracker<IUpgradeLauncher>* UpgradeLauncherTracker() const = 0;
};

} // namespace Warloom
