#pragma once

#include "warloom/movement/contracts/MovementFormationType.h"

namespace Warloom {

/// Properties that take the place of a formation type's own.
struct MovementFormationData {
    static void Describe(Engine::Class<MovementFormationData>& type);

    std::vector<MovementFormationPropertyFloat> floatProperties;
    std::vector<MovementFormationPropertyInt> intProperties;
};

/// A component's choice of formation.
class MovementFormationSelector {
public:
    static void Describe(Engine::Class<MovementFormationSelector>& described);

    // The override of that name, else that of the fallback name, else the type's default. The fallback name
    // is deliberately not looked for among the defaults. A missing property is logged and counts as 0.
    [[nodiscard]] float GetFloatPropertyValue(std::string_view propName,
                                              std::string_view fallbackPropName = {}) const;
    [[nodiscard]] int GetIntPropertyValue(std::string_view propName,
                                          std::string_view fallbackPropName = {}) const;

    Ref<MovementFormationType> type;
    MovementFormationData properties;
};

} // namespace Warloom
