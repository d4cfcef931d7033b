#include "warloom/match/commands/EntityKeys.h"

#include "warloom/entities/contracts/IEntity.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/InitEntityParameters.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/match/helpers/Shortcuts.h"

namespace Warloom {

namespace {
constexpr char KeySeparator = '.';
}

int EntityKeys::Register(IEntity* entity, const InitEntityParameters& initParams) {
    if (!Engine::Exists(entity)) {
        WarloomHelper::LogError("[InputManager] Register an invalid entity is not allowed!");
        return IInputManager::INVALID_ENTITY_KEY;
    }
    const int key = initParams.enforceKey ? initParams.key : NextFreeKey();
    if (const auto [entry, isNew] = spawnedEntities.try_emplace(key, Holder{entity}); !isNew) {
        const IEntity* holder = entry->second.entity;
        WarloomHelper::LogError(Format(
            "[InputManager] Enforced input key {0} has been already registered for another entity {1}!", key,
            holder ? holder->Object().Name() : "(destroyed)"));
        return IInputManager::INVALID_ENTITY_KEY;
    }
    if (IEntityHealth* health = entity->Health()) {
        health->EntityDead.Subscribe(this, &EntityKeys::HandleEntityDead);
    }
    return key;
}

int EntityKeys::NextFreeKey() {
    while (spawnedEntities.contains(nextKey)) {
        ++nextKey;
    }
    return nextKey;
}

void EntityKeys::HandleEntityDead(IEntity& entity) {
    if (const auto entry = spawnedEntities.find(entity.Key()); entry != spawnedEntities.end()) {
        entry->second.hasDied = true;
    }
}

IEntity* EntityKeys::Find(int key) const {
    const auto entry = spawnedEntities.find(key);
    return entry == spawnedEntities.end() ? nullptr : entry->second.entity.Get();
}

std::string EntityKeys::ToKeyString(const std::vector<Ref<IEntity>>& entities) {
    std::string keyString;
    for (const Ref<IEntity>& entity : entities) {
        if (!keyString.empty()) {
            keyString += KeySeparator;
        }
        keyString += Engine::ToText(entity->Key());
    }
    return keyString;
}

std::vector<Ref<IEntity>> EntityKeys::FromKeyString(std::string_view keyString) const {
    std::vector<Ref<IEntity>> entities;
    if (keyString.empty()) {
        return entities;
    }
    for (const std::string& part : Engine::Split(keyString, KeySeparator)) {
        const std::optional<int> key = Engine::ParseInt(part);
        const auto entry = key ? spawnedEntities.find(*key) : spawnedEntities.end();
        const Holder holder = entry == spawnedEntities.end() ? Holder() : entry->second;
        if (holder.entity) {
            entities.push_back(holder.entity);
        } else if (!holder.hasDied) {
            WarloomHelper::LogError(
                Format("[InputManager] Attempting to break down entity key string into entities and "
                       "unable to find entity with key: {0}!",
                       part));
        }
    }
    return entities;
}

} // namespace Warloom
