#pragma once

#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/match/contracts/FactionEntityRequirement.h"
#include "warloom/selection/contracts/EntityComponentTaskUIData.h"
#include "warloom/selection/contracts/IEntityComponentGroupDisplayer.h"

namespace Warloom {

/// What a component offers as one command button.
struct EntityComponentTaskUIAttributes {
    EntityComponentTaskUIData data{};
    int factionID = 0;
    std::string title{};
    std::vector<ResourceInput> requiredResources{};
    std::vector<FactionEntityRequirement> factionEntityRequirements{};
    bool launchOnce = false; ///< A click goes to one of the offering components only.
    /// Set by the task panel. Shared, because a task may still await its target when the panel has moved on.
    std::shared_ptr<IEntityComponentGroupDisplayer> sourceTracker{};
    bool locked = false;
    EntityComponentLockedTaskUIData lockedData{};
    std::string tooltipText{}; ///< When not empty, it stands for the description.
};

} // namespace Warloom
