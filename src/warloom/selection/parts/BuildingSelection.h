#pragma once

#include "warloom/selection/parts/EntitySelection.h"

namespace Warloom {

/// Keeps a building from being selected until it is placed.
class BuildingSelection final : public EntitySelection {
private:
    [[nodiscard]] bool ExtraSelectCondition() const override;
    void OnInit() override;
    void OnDisabled() override;

    void HandleEntityInitiated() { SetIsActive(true); }
};

} // namespace Warloom
