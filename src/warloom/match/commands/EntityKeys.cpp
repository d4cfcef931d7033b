/*
 * Hands out integer keys to entities and finds the entities again when a command names them.
 * Register picks or checks a key and stores the holder through Give; Find and FromKeyString read
 * it back through Given. A key below the size of `nearKeys` is looked up there alone, and any
 * other in `farKeys`. Holders are never removed, so a key stays taken after its entity is gone.
 */
#include "warloom/match/commands/EntityKeys.h"

#include "warloom/entities/contracts/IEntity.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/InitEntityParameters.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/match/helpers/Shortcuts.h"

namespace Warloom {

namespace {
constexpr char KeySeparator = '.';
/// How far beyond the near keys an enforced key may lie and still join them.
constexpr std::size_t NearReach = 1024;
} // namespace

int EntityKeys::Register(IEntity* entity, const InitEntityParameters& initParams) {
    if (!Engine::Exists(entity)) {
        WarloomHelper::LogError("[InputManager] Register an invalid entity is not allowed!");
        return IInputManager::INVALID_ENTITY_KEY;
    }
    // An enforced key is used exactly as given, or refused if taken; it is never swapped for a
    // free one.
    const int key = initParams.enforceKey ? initParams.key : NextFreeKey();
    // A key counts as taken even when its entity has been destroyed, hence the "(destroyed)" in
    // the message.
    if (const Holder* given = Given(key)) {
        const IEntity* holder = given->entity;
        WarloomHelper::LogError(Format(
            "[InputManager] Enforced input key {0} has been already registered for another entity {1}!", key,
            holder ? holder->Object().Name() : "(destroyed)"));
        return IInputManager::INVALID_ENTITY_KEY;
    }
    Give(key, entity);
    // An entity without health never gets `hasDied` set, so once it is destroyed, a group that
    // still names it logs an error.
    if (IEntityHealth* health = entity->Health()) {
        health->EntityDead.Subscribe(this, &EntityKeys::HandleEntityDead);
    }
    return key;
}

const EntityKeys::Holder* EntityKeys::Given(int key) const {
    if (key >= 0 && static_cast<std::size_t>(key) < nearKeys.size()) {
        const Holder& near = nearKeys[static_cast<std::size_t>(key)];
        return near.isGiven ? &near : nullptr;
    }
    const auto far = farKeys.find(key);
    return far != farKeys.end() ? &far->second : nullptr;
}

void EntityKeys::Give(int key, IEntity* entity) {
    const Holder given{entity, false, true};
    // With 3 near keys, an enforced key 10 joins them, while 5000 goes to `farKeys` because it is
    // not below 3 + 1024. This bounds how many empty slots one call can add.
    const bool isNear = key >= 0 && static_cast<std::size_t>(key) < nearKeys.size() + NearReach;
    if (!isNear) {
        farKeys.emplace(key, given);
        return;
    }
    const auto index = static_cast<std::size_t>(key);
    // Filling up to key 10 from size 3 leaves slots 3 to 9 with `isGiven` false, so NextFreeKey
    // can still hand them out.
    for (std::size_t next = nearKeys.size(); next <= index; ++next) {
        nearKeys.emplace_back();
        if (!farKeys.empty()) {
            // Given stops asking `farKeys` about a key once `nearKeys` covers it. A far holder
            // must therefore move over now, or its key would look free and be given out twice.
            if (auto far = farKeys.extract(static_cast<int>(next))) {
                nearKeys.back() = far.mapped();
            }
        }
    }
    nearKeys[index] = given;
}

int EntityKeys::NextFreeKey() {
    // The key is not reserved here: `nextKey` moves on only when a later call finds it given, so
    // Give must follow.
    while (Given(nextKey)) {
        ++nextKey;
    }
    return nextKey;
}

void EntityKeys::HandleEntityDead(IEntity& entity) {
    if (Holder* entry = Given(entity.Key())) {
        // The holder stays in place; the mark only tells FromKeyString that a missing object is no
        // error.
        entry->hasDied = true;
    }
}

IEntity* EntityKeys::Find(int key) const {
    const Holder* entry = Given(key);
    return entry ? entry->entity.Get() : nullptr;
}

std::string EntityKeys::ToKeyString(const std::vector<Ref<IEntity>>& entities) {
    std::string keyString;
    for (const Ref<IEntity>& entity : entities) {
        if (!keyString.empty()) {
            keyString += KeySeparator;
        }
        // Each entity is dereferenced, so the list may hold no null.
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
        const Holder* entry = key ? Given(*key) : nullptr;
        // An unknown or unreadable key becomes an empty holder that has not died, which leads to
        // the error below.
        const Holder holder = entry ? *entry : Holder();
        // For "4.12.7" with 12 dead and destroyed, the result is 4 and 7 without a log entry. A
        // dead entity whose object still exists is returned.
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
