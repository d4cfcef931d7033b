#pragma once

#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

/// A test that puts a claim on the pointer to sleep while it answers false. An interface and not a function,
/// because claims are told apart by their conditions.
class IUIPriorityCondition : public virtual Engine::Tracked {
public:
    [[nodiscard]] virtual bool IsClaimActive() const = 0;
};

/// A service's claim on the pointer.
struct UIPriority {
    Ref<const IGameService> service;
    Ref<const IUIPriorityCondition> condition{}; ///< None for a claim that always holds.

    /// Deliberately one-sided: a tested record without a condition matches every claim of its service.
    [[nodiscard]] bool IsMatch(const UIPriority& testPriority) const {
        return service == testPriority.service &&
               (!testPriority.condition.WasSet() || condition == testPriority.condition);
    }
};

/// Decides which service owns the pointer: that of the newest claim that is awake, or without one, all.
class IGameUIManager : public virtual IPreRunGameService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override { return typeid(IGameUIManager); }

    /// A service that claimed with a condition must ask with that same record.
    [[nodiscard]] virtual bool HasPriority(const UIPriority& testPriority) const = 0;
    /// False when a matching claim exists.
    virtual bool PrioritizeServiceUI(const UIPriority& newPriority) = 0;
    /// Removes the matching claims; false when there is none.
    virtual bool DeprioritizeServiceUI(const UIPriority& removedPriority) = 0;

    [[nodiscard]] bool HasPriority(const IGameService& service) const { return HasPriority({&service}); }
    bool PrioritizeServiceUI(const IGameService& service) { return PrioritizeServiceUI({&service}); }
    bool DeprioritizeServiceUI(const IGameService& service) { return DeprioritizeServiceUI({&service}); }
};

} // namespace Warloom
