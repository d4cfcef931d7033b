#pragma once

#include "warloom/match/contracts/IPoolableObject.h"
#include "warloom/match/pooling/PoolableObjectSpawnInput.h"

namespace Warloom {

/// The base of pooled components. The pool switches only the component off: its object stays active.
class PoolableObject : public virtual IPoolableObject {
public:
    static void Describe(Engine::Class<PoolableObject>& type);

    [[nodiscard]] const std::string& Code() const override { return code; }
    void Init(IGameManager& manager) override;

    /// Places it. A subclass calls this from its own spawn step.
    void OnSpawn(const PoolableObjectSpawnInput& input);

protected:
    virtual void OnPoolableObjectInit() {}
    virtual void OnPoolableObjectDestroy() {}

    IGameManager* gameMgr = nullptr;
    IGameLoggingService* logger = nullptr;

private:
    void OnDestroy() final { OnPoolableObjectDestroy(); }

    std::string code = "unique_effect_object";
};

} // namespace Warloom
