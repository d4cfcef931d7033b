#pragma once

#include "warloom/construction/production/FactionEntityCreationTask.h"
#include "warloom/entities/contracts/IUnit.h"

namespace Warloom {

struct UnitSquadCreationTaskData {
    static void Describe(Engine::Class<UnitSquadCreationTaskData>& type);

    bool enabled = false;
    int count = 3;
};

/// What a task's `maxAmount` bounds: nothing, its launches over the match, or its units alive and on order.
enum class UnitCreationTaskLimit { none, launchTimes, activeInstances };

class UnitCreationTask final : public FactionEntityCreationTask<IUnit> {
public:
    static void Describe(Engine::Class<UnitCreationTask>& type);

    [[nodiscard]] const UnitSquadCreationTaskData& SquadData() const { return squadData; }
    /// The living units of its kind that its component has made since it was enabled.
    [[nodiscard]] std::vector<Ref<IUnit>> CreatedInstances() const;

    /// Its own limit holds here and not at completion, where it would block the last unit that it allows.
    ErrorMessage CanStart() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void HandleOwnFactionEntityAdded(IFactionManager& factionMgr,
                                     const EntityEventArgs<IFactionEntity>& args);

    UnitSquadCreationTaskData squadData;
    UnitCreationTaskLimit limit = UnitCreationTaskLimit::none;
    int maxAmount = 10;
    /// May hold dead units: not every way of dying raises an event.
    std::vector<Ref<IUnit>> createdInstances;
    Ref<IFactionManager> watchedFaction;
};

} // namespace Warloom
