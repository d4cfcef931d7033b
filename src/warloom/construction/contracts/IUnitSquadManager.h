#pragma once

#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

class IUnitSquadManager : public virtual IPostRunGameService, public virtual IOptionalGameService {
public:
    const std::type_info& ServiceKey() const override { return typeid(IUnitSquadManager); }

    /// Null for a unit that is in none.
    [[nodiscard]] virtual IUnitSquad* GetSquad(IUnit* unit) const = 0;
    [[nodiscard]] bool IsInSquad(IUnit* unit) const { return GetSquad(unit) != nullptr; }
    /// A refusal is logged and changes nothing.
    virtual bool JoinToNewSquad(const std::vector<IUnit*>& units) = 0;
};

} // namespace Warloom
