#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// The components of the selected entities that offer one command button. Each list is a copy without those
/// that have been destroyed.
class IEntityComponentGroupDisplayer {
public:
    virtual ~IEntityComponentGroupDisplayer() = default;

    [[nodiscard]] virtual std::vector<Ref<IEntity>> Entities() const = 0;
    [[nodiscard]] virtual std::vector<Ref<IEntityComponent>> EntityComponents() const = 0;
    [[nodiscard]] virtual std::vector<Ref<IEntityTargetComponent>> EntityTargetComponents() const = 0;
};

} // namespace Warloom
