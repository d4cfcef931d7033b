#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// A configured value for all types of something, to which a subclass adds values for particular types.
template <class Key, class Value> class TypeFilteredValue {
public:
    static void Describe(Engine::Class<TypeFilteredValue>& type) {
        type.Field("allTypes", &TypeFilteredValue::allTypes);
    }

    virtual ~TypeFilteredValue() = default;

    [[nodiscard]] virtual Value GetFiltered(const Key* key) const = 0;

protected:
    Value allTypes{};
};

} // namespace Warloom
