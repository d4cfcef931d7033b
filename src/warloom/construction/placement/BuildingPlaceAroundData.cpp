/*
 * Binds the fields of a placement rule and tests one search candidate against it.
 */
#include "warloom/construction/placement/BuildingPlaceAroundData.h"

#include "warloom/entities/contracts/SetTargetInputData.h"

namespace Warloom {

void BuildingPlaceAroundData::Describe(Engine::Class<BuildingPlaceAroundData>& type) {
    type.Field("entityType", &BuildingPlaceAroundData::entityType);
    type.Field("range", &BuildingPlaceAroundData::range);
}

// Judges the kind only; the range is left to the caller. A target without an instance is invalid,
// and is tested first because Contains dereferences it.
ErrorMessage BuildingPlaceAroundData::IsValidType(const SetTargetInputData& data) const {
    return data.target.instance && entityType.Contains(*data.target.instance) ? ErrorMessage::none
                                                                              : ErrorMessage::invalid;
}

} // namespace Warloom
