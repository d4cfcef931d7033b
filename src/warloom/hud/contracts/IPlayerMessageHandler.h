#pragma once

#include "warloom/hud/contracts/PlayerErrorMessageWrapper.h"
#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

/// Tells the local player why an operation was refused.
class IPlayerMessageHandler : public virtual IPreRunGameService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override { return typeid(IPlayerMessageHandler); }

    /// Shows nothing for a result that has no player text.
    virtual void OnErrorMessage(const PlayerErrorMessageWrapper& msgWrapper) = 0;
};

} // namespace Warloom
