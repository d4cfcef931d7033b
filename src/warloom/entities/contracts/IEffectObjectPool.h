#pragma once

#include "warloom/entities/contracts/IEffectObject.h"
#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

/// Hands out effects by template. Every Spawn answers null for a null template.
class IEffectObjectPool : public virtual IPreRunGameService {
public:
    const std::type_info& ServiceKey() const override { return typeid(IEffectObjectPool); }

    /// What is showing, by the code of its template.
    [[nodiscard]] virtual const OrderedMap<std::string, std::vector<Ref<IEffectObject>>>& ActiveDic() = 0;

    virtual IEffectObject* Spawn(IEffectObject* effectTemplate, const EffectObjectSpawnInput& input) = 0;
    /// Turned as its template is, for its default life time.
    virtual IEffectObject* Spawn(IEffectObject* effectTemplate, Vector3 spawnPosition) = 0;
    /// At the origin of `parent`, for its default life time.
    virtual IEffectObject* Spawn(IEffectObject* effectTemplate, SceneObject* parent) = 0;
    virtual void Despawn(IEffectObject& instance, bool destroyed = false) = 0;
};

} // namespace Warloom
