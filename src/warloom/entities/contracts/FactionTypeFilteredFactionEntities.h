#pragma once

#include "warloom/Forward.h"

namespace Warloom {

class FactionTypeInfo;

/// Faction entities for every faction, and further ones for certain types of faction.
struct FactionTypeFilteredFactionEntities {
    struct Element {
        static void Describe(Engine::Class<Element>& type);

        std::vector<Ref<FactionTypeInfo>> factionTypes;
        std::vector<Ref<SceneObject>> factionEntities;
    };
    using List = std::vector<Ref<IFactionEntity>>;

    static void Describe(Engine::Class<FactionTypeFilteredFactionEntities>& type);

    // An object that is missing or carries no faction entity gives an absent entry.
    [[nodiscard]] List GetAll() const;
    [[nodiscard]] List GetFiltered(const FactionTypeInfo* factionType) const;
    /// `rest` gets the entities that are for other types only.
    [[nodiscard]] List GetFiltered(const FactionTypeInfo* factionType, List& rest) const;

    std::vector<Ref<SceneObject>> allTypes;
    std::vector<Element> typeSpecific;
};

} // namespace Warloom
