#pragma once

#include "warloom/Forward.h"

#include <cstddef>

namespace Warloom {

/// A scene object that is parked and used again in place of being destroyed.
class IPoolableObject : public virtual Engine::Component {
public:
    /// The pool hands out any waiting instance with the code asked for, so each template needs its own.
    [[nodiscard]] virtual const std::string& Code() const = 0;
    /// Once, when the pool creates it.
    virtual void Init(IGameManager& gameMgr) = 0;

private:
    friend class ObjectPoolBase;

    bool isWaitingInPool = false;
    /// Where it is listed among the pool's instances in use, while it is.
    std::size_t inUseSlot = 0;
    /// Which of the pool's lists of those in use holds its code, once it has been in one.
    std::size_t inUseList = static_cast<std::size_t>(-1);
};

} // namespace Warloom
