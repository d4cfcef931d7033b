#pragma once

#include "warloom/Forward.h"

namespace Warloom {

class IGameService;

/// A pooled element of a panel, which shows one record at a time.
template <class T> class ITaskUI : public virtual ISceneComponent {
public:
    /// Whether it shows a record; one that does not is free for the next.
    [[nodiscard]] virtual bool IsTaskEnabled() const = 0;
    [[nodiscard]] virtual const T& Attributes() const = 0;

    virtual void Init(IGameManager& gameMgr, IGameService& handlerService) = 0;
    virtual void Disable() = 0;
    virtual void Click() = 0;
    virtual void Reload(T attributes) = 0;
};

} // namespace Warloom
