#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// The changes that one update made, not the totals.
struct NPCRegulatorUpdateEventArgs {
    int count = 0;
    int pendingAmount = 0;
};

/// Keeps the number of an opponent's entities of one code between bounds, towards a target.
class INPCRegulator : public virtual Engine::Tracked {
public:
    [[nodiscard]] virtual int Count() const = 0;
    [[nodiscard]] virtual int CurrPendingAmount() const = 0;
    /// Also true at the limit of those in production, or at the faction's limit for the code.
    [[nodiscard]] virtual bool HasReachedMaxAmount() const = 0;
    [[nodiscard]] virtual bool HasReachedMinAmount() const = 0;
    [[nodiscard]] virtual bool HasTargetCount() const = 0;
    [[nodiscard]] virtual int MaxPendingAmount() const = 0;
    [[nodiscard]] virtual int MaxTargetAmount() const = 0;
    [[nodiscard]] virtual int MinTargetAmount() const = 0;
    [[nodiscard]] virtual int TargetCount() const = 0;
    [[nodiscard]] virtual IFactionEntity* Template() const = 0;
    /// Clamped to the bounds; announced even when nothing changes.
    virtual void UpdateTargetCount(int targetCount) = 0;

    Event<INPCRegulator&, const NPCRegulatorUpdateEventArgs&> AmountUpdated;
};

} // namespace Warloom
