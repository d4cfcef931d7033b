#pragma once

#include "warloom/entities/contracts/IEntity.h"

namespace Warloom {

class IResourceHealth;
class IResourceWorkerManager;
struct InitResourceParameters;

/// A deposit that units collect from.
class IResource : public virtual IEntity {
public:
    virtual void Init(IGameManager& gameMgr, const InitResourceParameters& initParams) = 0;

    [[nodiscard]] virtual ResourceTypeInfo* ResourceType() const = 0;
    [[nodiscard]] virtual bool CanCollect() const = 0;
    [[nodiscard]] virtual bool CanCollectOutsideBorder() const = 0;
    /// What is collected goes straight to the faction.
    [[nodiscard]] virtual bool CanAutoCollect() const = 0;
    /// What is left to collect. Of a resource building this is not its Health().
    [[nodiscard]] virtual IResourceHealth* GetResourceHealth() const = 0;
    /// The collectors' slots. Of a resource building these are not its WorkerMgr().
    [[nodiscard]] virtual IResourceWorkerManager* GetResourceWorkerMgr() const = 0;
};

} // namespace Warloom
