/*
 * Chooses which entities can be won over and moves the target into the converter's faction in a
 * single step.
 */
#include "warloom/entities/components/Converter.h"

#include "warloom/match/helpers/Factions.h"

namespace Warloom {

ErrorMessage Converter::TestAllegiance(const IFactionEntity& candidate) const {
    if (candidate.IsDummy()) {
        return ErrorMessage::uninteractable;
    }
    if (IsDoneWith(candidate)) {
        return ErrorMessage::factionIsFriendly;
    }
    return candidate.IsFactionLocked() ? ErrorMessage::factionLocked : ErrorMessage::none;
}

bool Converter::IsDoneWith(const IEntity& held) const {
    return WarloomHelper::IsSameFaction(GetEntity(), &held);
}

void Converter::OnProgress() {
    target.instance->SetFaction(GetEntity(), GetEntity()->FactionID());
    // Stop clears target.instance, so the target must not be read through it after this call.
    Stop();
}

} // namespace Warloom
