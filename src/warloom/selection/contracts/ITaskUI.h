#pragma once

#include "warloom/Forward.h"

namespace Warloom {

class IGameService;

/// A pooled element of a panel, which shows one record at a time. While it is disabled it is free for the
/// next.
template <class T> class ITaskUI : public virtual ISceneComponent {
public:
    [[nodiscard]] virtual const T& Attributes() const = 0;

    /// Leaves it disabled.
    virtual void Init(IGameManager& gameMgr, IGameService& handlerService) = 0;
    virtual void Disable() = 0;
    virtual void Click() = 0;
    virtual void Reload(T attributes) = 0;
};

} // namespace Warloom
