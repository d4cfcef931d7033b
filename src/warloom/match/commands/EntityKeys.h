#pragma once

#include "warloom/Forward.h"

#include <unordered_map>
#include <utility>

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
        bool isGiven = false; ///< The key has been given out.
    };

    /// Null for a key that was never given out.
    [[nodiscard]] const Holder* Given(int key) const;
    [[nodiscard]] Holder* Given(int key) { return const_cast<Holder*>(std::as_const(*this).Given(key)); }
    /// Gives out a key that is free.
    void Give(int key, IEntity* entity);
    int NextFreeKey();
    void HandleEntityDead(IEntity& entity);

    /// By key: the keys given out count up from 0, so that a command finds each entity that it names with one
    /// read. A key enforced below 0 or far beyond those given out waits in `farKeys` until they reach it.
    std::vector<Holder> nearKeys;
    std::unordered_map<int, Holder> farKeys;
    int nextKey = 0;
};

} // namespace Warloom
