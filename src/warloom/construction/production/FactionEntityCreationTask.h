#pragma once

#include "warloom/construction/production/EntityComponentTargetTaskInputBase.h"
#include "warloom/match/contracts/IFactionManager.h"

namespace Warloom {

/// A task entry that makes a unit or a building, within the limits of the faction.
template <class T> class FactionEntityCreationTask : public EntityComponentTargetTaskInputBase<T> {
public:
    /// Whether it makes entities of that code.
    [[nodiscard]] bool Makes(std::string_view code) const {
        return this->TargetObject() && this->TargetObject()->Code() == code;
    }

    ErrorMessage CanComplete() override {
        const ErrorMessage refusal = EntityComponentTargetTaskInputBase<T>::CanComplete();
        const IFactionManager* factionMgr = this->FactionMgr();
        if (refusal == ErrorMessage::none && factionMgr &&
            factionMgr->HasReachedLimit(*this->TargetObject())) {
            return ErrorMessage::factionLimitReached;
        }
        return refusal;
    }
};

} // namespace Warloom
