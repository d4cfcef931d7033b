#pragma once

#include "warloom/entities/contracts/IPendingTaskEntityComponent.h"

namespace Warloom {

class IUnitCreator : public virtual IPendingTaskEntityComponent {
public:
    [[nodiscard]] virtual Vector3 SpawnPosition() const = 0;
    /// The ID of the first task for that unit that is, or once was, on offer; -1 when there is none.
    [[nodiscard]] virtual int FindTaskIndex(std::string_view unitCode) const = 0;
};

} // namespace Warloom
