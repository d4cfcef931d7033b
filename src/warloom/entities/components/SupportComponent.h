#pragma once

#include "warloom/entities/components/FactionEntityTargetProgressComponent.h"
#include "warloom/match/contracts/ErrorMessage.h"

namespace Warloom {

/// What healing and converting share: the entity walks up to a unit or a building and works on it in reach.
class SupportComponent : public FactionEntityTargetProgressComponent<IFactionEntity> {
public:
    static void Describe(Engine::Class<SupportComponent>& type);

    using IEntityTargetComponent::IsTargetValid;
    ErrorMessage IsTargetValid(const SetTargetInputData& testInput) final;

protected:
    /// Whether this work is for such an entity at all; asked ahead of the picker.
    [[nodiscard]] virtual ErrorMessage TestAllegiance(const IFactionEntity& candidate) const = 0;
    /// Whether a living target still needs the work.
    [[nodiscard]] virtual ErrorMessage TestNeed(const IFactionEntity& /*candidate*/) const {
        return ErrorMessage::none;
    }
    /// Whether the work on a living target is done, or has become pointless.
    [[nodiscard]] virtual bool IsDoneWith(const IEntity& held) const = 0;

private:
    bool MustStopProgress() final;
    bool CanEnableProgress() final { return IsInReach(target); }
    bool CanProgress() final { return true; }
    bool MustDisableProgress() final { return false; }
    void OnTargetPostLocked(const SetTargetInputData& input, bool sameTarget) final;
    void OnInProgressEnabled() final;
    void OnProgressStop() final;

    [[nodiscard]] bool IsInReach(const TargetData<IEntity>& testTarget);

    float stoppingDistance = 5; ///< Of the walk to the target; keep it within reach.
    AdvancedFactionEntityTargetPicker targetPicker;
};

} // namespace Warloom
