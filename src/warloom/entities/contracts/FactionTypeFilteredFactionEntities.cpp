/*
 * Sorts lists of scene objects into faction entities by faction type. Both filters and the full
 * listing go through Append, which looks up the component on each object, so results are built
 * anew on every call. Order follows the lists, and an object listed twice appears twice.
 */
#include "warloom/entities/contracts/FactionTypeFilteredFactionEntities.h"

#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/match/contracts/FactionTypeInfo.h"

namespace Warloom {

namespace {

void Append(FactionTypeFilteredFactionEntities::List& entities,
            const std::vector<Ref<SceneObject>>& objects) {
    for (const SceneObject* object : objects) {
        // A null is kept rather than skipped, so callers must test each entry.
        entities.emplace_back(object ? object->GetComponent<IFactionEntity>() : nullptr);
    }
}

} // namespace

void FactionTypeFilteredFactionEntities::Element::Describe(Engine::Class<Element>& type) {
    type.Field("factionTypes", &Element::factionTypes);
    type.Field("factionEntities", &Element::factionEntities);
}

void FactionTypeFilteredFactionEntities::Describe(Engine::Class<FactionTypeFilteredFactionEntities>& type) {
    type.Field("allTypes", &FactionTypeFilteredFactionEntities::allTypes);
    type.Field("typeSpecific", &FactionTypeFilteredFactionEntities::typeSpecific);
}

auto FactionTypeFilteredFactionEntities::GetAll() const -> List {
    List all;
    Append(all, allTypes);
    for (const Element& element : typeSpecific) {
        Append(all, element.factionEntities);
    }
    return all;
}

auto FactionTypeFilteredFactionEntities::GetFiltered(const FactionTypeInfo* factionType) const -> List {
    List rest;
    return GetFiltered(factionType, rest);
}

auto FactionTypeFilteredFactionEntities::GetFiltered(const FactionTypeInfo* factionType, List& rest) const
    -> List {
    List filtered;
    // Drops what the caller's list held, since Append only adds.
    rest.clear();
    Append(filtered, allTypes);
    for (const Element& element : typeSpecific) {
        // A null faction type matches no element, which leaves just `allTypes` in the result.
        const bool applies =
            factionType && std::ranges::any_of(element.factionTypes,
                                               [&](const auto& listed) { return listed == factionType; });
        // With elements {A, B}: x and {B}: y, asking for A puts x in `filtered` and y in `rest`.
        Append(applies ? filtered : rest, element.factionEntities);
    }
    return filtered;
}

} // namespace Warloom
