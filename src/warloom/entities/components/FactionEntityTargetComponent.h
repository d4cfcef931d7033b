#pragma once

#include "warloom/entities/components/TargetComponentBase.h"

namespace Warloom {

/// Gives a target component the kind of entity that it aims at. All behaviour is in `Base`.
template <class T, class Base = TargetComponentBase> class FactionEntityTargetComponent : public Base {
public:
    [[nodiscard]] bool IsOfTargetKind(const IEntity* candidate) const final {
        return As<T>(candidate) != nullptr;
    }

    // A class whose interface declares Target answers it with this one.
    [[nodiscard]] TargetData<T> Target() const { return this->target; }
    /// The target as it was when the component last stopped.
    [[nodiscard]] TargetData<T> LastTarget() const { return this->lastTarget; }
};

} // namespace Warloom
