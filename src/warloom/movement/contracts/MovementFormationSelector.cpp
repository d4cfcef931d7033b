/*
 * Resolves a formation's named numbers from two layers: the selector's own overrides and the
 * defaults of its type. Both getters pass their lists to one template, so float and int properties
 * follow the same order of lookup. `type` must be set even where an override exists, since its
 * defaults are fetched before the search.
 */
#include "warloom/movement/contracts/MovementFormationSelector.h"

#include "warloom/match/helpers/Shortcuts.h"

namespace Warloom {

namespace {

template <class T> using Properties = std::span<const MovementFormationProperty<T>>;

// An absent name gives an empty optional rather than 0, so that an override of 0 still counts as
// found.
template <class T> std::optional<T> Find(Properties<T> properties, std::string_view name) {
    const auto found = std::ranges::find(properties, name, &MovementFormationProperty<T>::name);
    return found == properties.end() ? std::nullopt : std::optional(found->value);
}

template <class T>
T LookUp(Properties<T> overrides, Properties<T> defaults, std::string_view name,
         std::string_view fallbackName) {
    // With an override "b" = 2 and a default "a" = 5, asking for "a" with the fallback "b" gives
    // 2; without that fallback it gives 5.
    std::optional<T> value = Find(overrides, name);
    if (!value && !fallbackName.empty()) {
        value = Find(overrides, fallbackName);
    }
    if (!value) {
        value = Find(defaults, name);
    }
    if (!value) {
        WarloomHelper::LogError(Format(
            "[MovementFormationSelector] Unable to find formation property '{0}' in the default properties.",
            name));
    }
    return value.value_or(0);
}

} // namespace

void MovementFormationData::Describe(Engine::Class<MovementFormationData>& type) {
    type.Field("floatProperties", &MovementFormationData::floatProperties);
    type.Field("intProperties", &MovementFormationData::intProperties);
    type.Check([](const MovementFormationData& data) {
        // The lists are checked apart, so a float and an int may share a name.
        return CheckPropertyNames(data.floatProperties) + CheckPropertyNames(data.intProperties);
    });
}

void MovementFormationSelector::Describe(Engine::Class<MovementFormationSelector>& described) {
    described.Field("type", &MovementFormationSelector::type);
    described.Field("properties", &MovementFormationSelector::properties);
}

float MovementFormationSelector::GetFloatPropertyValue(std::string_view propName,
                                                       std::string_view fallbackPropName) const {
    return LookUp<float>(properties.floatProperties, type->DefaultFloatProperties(), propName,
                         fallbackPropName);
}

int MovementFormationSelector::GetIntPropertyValue(std::string_view propName,
                                                   std::string_view fallbackPropName) const {
    return LookUp<int>(properties.intProperties, type->DefaultIntProperties(), propName, fallbackPropName);
}

} // namespace Warloom
