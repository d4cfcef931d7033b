#pragma once

#include "warloom/Forward.h"

#include <typeinfo>

namespace Warloom {

/// A component that a manager finds below itself, registers and initialises once. All services are registered
/// before the first is initialised, so one may be called and subscribed to before its own Init.
template <class Manager> class IServiceComponent : public virtual Engine::Component {
public:
    virtual void Init(Manager& manager) = 0;

    /// The exact type by which the service is fetched: its class, unless its interface says otherwise.
    ///
    ///     class IUnitManager : public virtual IPreRunGameService {
    ///     public:
    ///         const std::type_info& ServiceKey() const override { return typeid(IUnitManager); }
    [[nodiscard]] virtual const std::type_info& ServiceKey() const { return typeid(*this); }
};

class IGameService : public virtual IServiceComponent<IGameManager> {};

/// Initialised before the match runs, in scene order.
class IPreRunGameService : public virtual IGameService {};

/// Initialised ahead of the pre-run services that have no priority; the lowest number goes first.
class IPreRunGamePriorityService : public virtual IPreRunGameService {
public:
    [[nodiscard]] virtual int ServicePriority() const = 0;
};

/// Initialised once the match is running, in scene order.
class IPostRunGameService : public virtual IGameService {};

/// Marks a service that a match may lack: asking for a missing one is a warning, not an error.
class IOptionalGameService : public virtual IGameService {};

} // namespace Warloom
