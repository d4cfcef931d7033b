#pragma once

#include "warloom/Forward.h"

#include <unordered_map>

namespace Warloom {

struct InitEntityParameters;

/// The numbers by which commands name entities. No key is ever given out twice, so a late command cannot hit
/// a newer entity.
class EntityKeys final : public Engine::Tracked {
public:
    /// The new key, or -1 with an error in the log.
    int Register(IEntity* entity, const InitEntityParameters& initParams);
    /// Null for an unknown key, and for an entity whose object is destroyed.
    [[nodiscard]] IEntity* Find(int key) const;

    /// The keys of a group, as "4.12.7".
    [[nodiscard]] static std::string ToKeyString(const std::vector<Ref<IEntity>>& entities);
    /// Skips what names no entity. That is an error, unless the entity died while the command travelled.
    [[nodiscard]] std::vector<Ref<IEntity>> FromKeyString(std::string_view keyString) const;

private:
    struct Holder {
        Ref<IEntity> entity;
        bool hasDied = false;
    };

    int NextFreeKey();
    void HandleEntityDead(IEntity& entity);

    std::unordered_map<int, Holder> spawnedEntities;
    int nextKey = 0;
};

} // namespace Warloom
