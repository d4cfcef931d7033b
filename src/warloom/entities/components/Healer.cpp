/*
 * Heals a friendly entity by a fixed amount at each step. The two tests screen a target before it
 * is accepted, and IsDoneWith ends the work when it has full health or is no longer friendly.
 */
#include "warloom/entities/components/Healer.h"

#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/helpers/Factions.h"

namespace Warloom {

void Healer::Describe(Engine::Class<Healer>& type) {
    type.Base<SupportComponent>();
    type.Field("healthPerProgress", &Healer::healthPerProgress);
}

ErrorMessage Healer::TestAllegiance(const IFactionEntity& candidate) const {
    if (&candidate == GetEntity()) {
        return ErrorMessage::invalid;
    }
    if (!candidate.IsInteractable() || !candidate.CanLaunchTask()) {
        return ErrorMessage::uninteractable;
    }
    return WarloomHelper::IsFriendlyFaction(GetEntity(), &candidate) ? ErrorMessage::none
                                                                     : ErrorMessage::factionMismatch;
}

ErrorMessage Healer::TestNeed(const IFactionEntity& candidate) const {
    // Health needs no null test here, because IsTargetValid refuses a target without health before
    // it asks.
    return candidate.Health()->HasMaxHealth() ? ErrorMessage::targetHealthtMaxReached : ErrorMessage::none;
}

bool Healer::IsDoneWith(const IEntity& held) const {
    // The faction is asked again because it can change after the target was accepted.
    return held.Health()->HasMaxHealth() || !WarloomHelper::IsFriendlyFaction(GetEntity(), &held);
}

void Healer::OnProgress() {
    target.instance->Health()->Add({healthPerProgress, GetEntity()});
}

} // namespace Warloom
