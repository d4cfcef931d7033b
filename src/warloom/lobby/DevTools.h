#pragma once

#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/lobby/DevToolComponentBase.h"
#include "warloom/match/contracts/FactionEntityAmountLimit.h"
#include "warloom/match/contracts/IFactionManager.h"

namespace Warloom {

struct PendingTaskEventArgs;

/// Completes every task that is queued by the filtered factions the moment it is added, while it is active.
/// Switching it on completes what is already queued.
class PendingTasksAutoCompleter final : public DevToolComponentBase {
public:
    static void Describe(Engine::Class<PendingTasksAutoCompleter>& type);

    void OnUIInteraction() override;

    /// The queues that it watches, without those destroyed meanwhile.
    [[nodiscard]] std::vector<IPendingTasksHandler*> PendingTaskHandlers() const;

private:
    void OnPreRunInit() override;
    void OnDestroy() override;
    void WriteLabel() { SetToggleLabel("Auto-Complete Tasks"); }
    [[nodiscard]] bool Affects(const IPendingTasksHandler& handler) const;
    void Forget(IPendingTasksHandler& handler);

    void HandleEntityInitiatedGlobal(IEntity& entity);
    void HandleEntityDeadGlobal(IEntity& entity);
    void HandlePendingTaskStateUpdated(IPendingTasksHandler& handler, const PendingTaskEventArgs& args);

    std::vector<Ref<IPendingTasksHandler>> pendingTaskHandlers;
};

/// Finishes every building that the filtered factions place, while it is active. Switching it on finishes
/// those already under construction.
class AutoBuildingConstructor final : public DevToolComponentBase {
public:
    static void Describe(Engine::Class<AutoBuildingConstructor>& type);

    void OnUIInteraction() override;

    /// The placed buildings that are not yet built, without those destroyed meanwhile.
    [[nodiscard]] std::vector<IBuilding*> ConstructionBuildings() const;

private:
    void OnPostRunInit() override;
    void OnDestroy() override;
    void WriteLabel() { SetToggleLabel("Auto-Construct Buildings"); }
    /// Adds its maximum health, which completes it.
    void Construct(IBuilding& building) const;

    void HandleBuildingPlacedGlobal(IBuilding& building);
    void HandleBuildingBuiltGlobal(IBuilding& building);

    std::vector<Ref<IBuilding>> constructionBuildings;
};

/// Resets the filtered factions' stocks to the configured amounts: at start when active, and on each press.
/// A type without a capacity is emptied first; one with a capacity is only added to.
class FactionResourceSetter final : public DevToolComponentBase {
public:
    static void Describe(Engine::Class<FactionResourceSetter>& type);

    void OnUIInteraction() override { Set(); }
    void Set() { Set(roleFilter); }
    void Set(const FactionSlotRoleFilter& filter);

private:
    void OnPostRunInit() override;

    std::vector<ResourceInput> resources;
    IResourceManager* resourceMgr = nullptr;
};

/// Replaces the filtered factions' entity limits with the configured rows: at start when active, and on each
/// press. Each faction counts in rows of its own, which a later press hands back with their counts.
class FactionLimitSetter final : public DevToolComponentBase {
public:
    static void Describe(Engine::Class<FactionLimitSetter>& type);

    void OnUIInteraction() override { Set(); }
    void Set() { Set(roleFilter); }
    void Set(const FactionSlotRoleFilter& filter);

private:
    void OnPostRunInit() override;

    std::vector<FactionEntityAmountLimit> limits;
    /// The rows that each faction was given, by faction ID.
    std::unordered_map<int, IFactionManager::Limits> factionLimits;
};

} // namespace Warloom
