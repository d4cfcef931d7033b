/*
 * Makes logging a pre-run service of the match, fetched as IGameLoggingService whatever class
 * implements it.
 */
#pragma once

#include "warloom/match/contracts/IGameService.h"
#include "warloom/match/contracts/ILoggingService.h"

namespace Warloom {

class IGameLoggingService : public virtual ILoggingService, public virtual IPreRunGameService {
public:
    const std::type_info& ServiceKey() const override { return typeid(IGameLoggingService); }
};

} // namespace Warloom
