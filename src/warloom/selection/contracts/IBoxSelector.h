#pragma once

#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

/// Selects the entities inside a rectangle that is dragged on the screen.
class IBoxSelector : public virtual IPreRunGameService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override { return typeid(IBoxSelector); }

    /// Whether the rectangle shows. For that long it holds the pointer.
    [[nodiscard]] virtual bool IsActive() const = 0;
    virtual void Disable() = 0;
};

} // namespace Warloom
