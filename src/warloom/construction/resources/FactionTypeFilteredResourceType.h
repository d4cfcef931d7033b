#pragma once

#include "warloom/Forward.h"
#include "warloom/match/utilities/TypeFilteredValue.h"

namespace Warloom {

class FactionTypeInfo;

/// A resource type that may differ by faction type.
class FactionTypeFilteredResourceType final
    : public TypeFilteredValue<FactionTypeInfo, Ref<ResourceTypeInfo>> {
public:
    static void Describe(Engine::Class<FactionTypeFilteredResourceType>& type);

    /// That of the first element which lists the faction type, else the one for all types.
    [[nodiscard]] Ref<ResourceTypeInfo> GetFiltered(const FactionTypeInfo* factionType) const override;

private:
    struct Element {
        static void Describe(Engine::Class<Element>& type);

        std::vector<Ref<FactionTypeInfo>> factionTypes;
        Ref<ResourceTypeInfo> resourceType;
    };

    std::vector<Element> typeSpecific;
};

} // namespace Warloom
