#pragma once

#include "warloom/hud/contracts/ITextMessage.h"
#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

/// Shows the player messages of a match.
class IGamePlayerMessageUIHandler : public virtual IPostRunGameService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override {
        return typeid(IGamePlayerMessageUIHandler);
    }

    [[nodiscard]] virtual ITextMessage& Message() = 0;
};

} // namespace Warloom
