#pragma once

#include "warloom/match/contracts/WarloomDataAsset.h"

namespace Warloom {

/// A named number of a formation, such as its "spacing".
template <class T> struct MovementFormationProperty {
    static void Describe(Engine::Class<MovementFormationProperty>& type) {
        type.Field("name", &MovementFormationProperty::name);
        type.Field("value", &MovementFormationProperty::value);
    }

    std::string name;
    T value = 0;
};

using MovementFormationPropertyFloat = MovementFormationProperty<float>;
using MovementFormationPropertyInt = MovementFormationProperty<int>;

/// What is wrong with a list of properties, or an empty text.
template <class T>
[[nodiscard]] std::string CheckPropertyNames(const std::vector<MovementFormationProperty<T>>& properties) {
    for (const auto& property : properties) {
        if (std::ranges::count(properties, property.name, &MovementFormationProperty<T>::name) > 1) {
            return Format("the property '{0}' is given twice", property.name);
        }
    }
    return {};
}

/// Names a way of laying out places, and gives the defaults of its properties.
class MovementFormationType final : public WarloomDataAsset {
public:
    static void Describe(Engine::Class<MovementFormationType>& type);

    [[nodiscard]] const std::string& Key() const override { return code; }
    [[nodiscard]] const std::vector<MovementFormationPropertyFloat>& DefaultFloatProperties() const {
        return floatProperties;
    }
    [[nodiscard]] const std::vector<MovementFormationPropertyInt>& DefaultIntProperties() const {
        return intProperties;
    }

private:
    std::string code = "unique_formation_type";
    std::vector<MovementFormationPropertyFloat> floatProperties;
    std::vector<MovementFormationPropertyInt> intProperties;
};

} // namespace Warloom
