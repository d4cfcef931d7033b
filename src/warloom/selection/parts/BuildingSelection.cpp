/*
 * Lets a building be selected only when it is not a placement instance, and listens for its
 * initiation from init until disabled.
 */
#include "warloom/selection/parts/BuildingSelection.h"

#include "warloom/entities/contracts/IBuilding.h"

namespace Warloom {

bool BuildingSelection::ExtraSelectCondition() const {
    const IBuilding* building = As<IBuilding>(GetEntity());
    return building && !building->IsPlacementInstance();
}

void BuildingSelection::OnInit() {
    GetEntity()->EntityInitiated.Subscribe(this, &BuildingSelection::HandleEntityInitiated);
}

void BuildingSelection::OnDisabled() {
    // The entity may be gone by now, leaving nothing to unsubscribe from.
    if (IEntity* building = GetEntity()) {
        building->EntityInitiated.Unsubscribe(this, &BuildingSelection::HandleEntityInitiated);
    }
}

} // namespace Warloom
