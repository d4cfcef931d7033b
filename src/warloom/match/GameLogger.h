#pragma once

#include "warloom/match/LoggerBase.h"
#include "warloom/match/contracts/IGameLoggingService.h"

namespace Warloom {

/// The logger of a match.
class GameLogger final : public LoggerBase, public virtual IGameLoggingService {
public:
    /// It needs nothing of the match, so it can report on a start-up that never reaches it.
    void Init(IGameManager& /*gameMgr*/) override {}
};

} // namespace Warloom
