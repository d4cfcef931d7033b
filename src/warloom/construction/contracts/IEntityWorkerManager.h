#pragma once

#include "warloom/construction/contracts/IAddableUnit.h"

namespace Warloom {

template <class T> struct EntityEventArgs;

/// The spots round a building or a resource at which one worker each stands. A slot is taken by Move.
class IEntityWorkerManager : public virtual IAddableUnit {
public:
    [[nodiscard]] virtual IEntity* GetEntity() const = 0;
    /// A copy, in the order of their arrival.
    [[nodiscard]] virtual std::vector<IUnit*> Workers() const = 0;
    [[nodiscard]] virtual int Amount() const = 0;
    [[nodiscard]] virtual int MaxAmount() const = 0;
    [[nodiscard]] bool HasMaxAmount() const { return Amount() >= MaxAmount(); }

    /// False, with the entity's own position, when the worker holds no slot that has a place.
    virtual bool GetOccupiedPosition(const IUnit* worker, Vector3& position) const = 0;
    virtual void Remove(IUnit* worker) = 0;

    Event<IEntity&, const EntityEventArgs<IUnit>&> WorkerAdded;
    Event<IEntity&, const EntityEventArgs<IUnit>&> WorkerRemoved;
};

class IBuildingWorkerManager : public virtual IEntityWorkerManager {};
class IResourceWorkerManager : public virtual IEntityWorkerManager {};

} // namespace Warloom
