#pragma once

#include "warloom/Forward.h"

namespace Warloom {

struct HealthUpdateArgs;

/// Units of one code and faction that are selected as one.
class IUnitSquad : public virtual Engine::Tracked {
public:
    [[nodiscard]] virtual int ID() const = 0;
    [[nodiscard]] virtual const std::string& UnitCode() const = 0;
    [[nodiscard]] virtual int FactionID() const = 0;

    [[nodiscard]] virtual const std::vector<Ref<IUnit>>& Units() const = 0;
    [[nodiscard]] virtual bool Contains(const IUnit* unit) const = 0;
    [[nodiscard]] virtual int SpawnCount() const = 0;
    [[nodiscard]] int CurrentCount() const { return static_cast<int>(Units().size()); }
    [[nodiscard]] bool IsDead() const { return SpawnCount() > 0 && Units().empty(); }

    [[nodiscard]] virtual int CurrHealth() const = 0;
    /// Keeps the share of members that have left: it is the strength that the squad had.
    [[nodiscard]] virtual int MaxHealth() const = 0;

    [[nodiscard]] virtual bool IsSelected() const = 0;
    /// Whether nothing else was selected when it was last selected.
    [[nodiscard]] virtual bool IsSelectedOnly() const = 0;
    virtual void Select() = 0;
    virtual void Deselect() = 0;

    Event<IUnitSquad&> SquadUpdated;
    Event<IUnitSquad&> SquadDead;
    Event<IUnitSquad&, const HealthUpdateArgs&> SquadHealthUpdated;
    Event<IUnitSquad&, const HealthUpdateArgs&> SquadMaxHealthUpdated;
};

} // namespace Warloom
