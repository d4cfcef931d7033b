#pragma once

#include "warloom/Forward.h"

#include <deque>

namespace Warloom {

class INPCManager;

/// One part of an opponent: registered with its manager under the contract that it names, initialised by it.
class INPCComponent : public virtual Engine::Component {
public:
    /// Whether the manager keeps exactly one under its key; the others form a set.
    [[nodiscard]] virtual bool IsSingleInstance() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    /// The contract under which the manager registers it and others find it.
    [[nodiscard]] virtual const std::type_info& ComponentKey() const = 0;
    virtual void Init(IGameManager& gameMgr, INPCManager& npcMgr) = 0;
    /// Its latest decisions, oldest first.
    [[nodiscard]] virtual const std::deque<std::string>& EventLogs() const = 0;
};

} // namespace Warloom
