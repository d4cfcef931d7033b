#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// One launched upgrade: of an entity kind for T = IEntity, of a component for T = IEntityComponent.
template <class T> struct UpgradeElement {
    bool operator==(const UpgradeElement&) const = default;

    std::string sourceCode; ///< The code of what is replaced.
    Ref<T> target;          ///< The template that replaces it.
};

} // namespace Warloom
