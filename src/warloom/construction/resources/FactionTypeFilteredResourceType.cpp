/*
 * Registers the fields of the faction filter and picks the resource type for a given faction type.
 */
#include "warloom/construction/resources/FactionTypeFilteredResourceType.h"

#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/match/contracts/FactionTypeInfo.h"

namespace Warloom {

void FactionTypeFilteredResourceType::Describe(Engine::Class<FactionTypeFilteredResourceType>& type) {
    type.Base<TypeFilteredValue>();
    type.Field("typeSpecific", &FactionTypeFilteredResourceType::typeSpecific);
}

void FactionTypeFilteredResourceType::Element::Describe(Engine::Class<Element>& type) {
    type.Field("factionTypes", &Element::factionTypes);
    type.Field("resourceType", &Element::resourceType);
}

Ref<ResourceTypeInfo> FactionTypeFilteredResourceType::GetFiltered(const FactionTypeInfo* factionType) const {
    // Order matters: if two elements name the same faction type, the later one is not reached. A
    // match is final even if its resource type is empty; `allTypes` does not step in then.
    for (const Element& element : typeSpecific) {
        if (std::count(element.factionTypes.begin(), element.factionTypes.end(), factionType) != 0) {
            return element.resourceType;
        }
    }
    return allTypes;
}

} // namespace Warloom
