/*
 * Finds the managers, squads and components that belong to an entity, and initialises entities
 * placed in the scene for a faction. InitFactionEntities resolves the slot first, then gives
 * buildings a territory through FindTerritory and units a position to go to.
 */
#include "warloom/match/helpers/Entities.h"

#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/contracts/IUnitSquadManager.h"
#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/entities/contracts/IResourceBuilding.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/entities/contracts/InitUnitParameters.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/match/helpers/Shortcuts.h"

namespace Warloom::WarloomHelper {

namespace {

/// The territory of the nearest centre that covers the position, or null.
IBorder* FindTerritory(const IFactionManager& factionMgr, Vector3 position) {
    // Centres whose border misses the position drop out before distances are compared, so a near
    // centre with a small border loses to a farther one that reaches. The border has to be checked
    // for null before it is asked.
    const IBuilding* center =
        GetClosestEntity(position, factionMgr.BuildingCenters(), [&](const IBuilding* candidate) {
            return candidate->BorderComponent() && candidate->BorderComponent()->IsInBorder(position);
        });
    return center ? center->BorderComponent() : nullptr;
}

} // namespace

IEntityWorkerManager* GetWorkerManager(const IEntity& entity) {
    const auto* resourceBuilding = As<IResourceBuilding>(&entity);
    // Until it is built, a resource building falls back on the entity's general worker manager.
    return resourceBuilding && resourceBuilding->IsBuilt() ? resourceBuilding->GetResourceWorkerMgr()
                                                           : entity.WorkerMgr();
}

IUnitSquad* GetUnitSquad(IUnit* unit) {
    IUnitSquadManager* squadMgr = GetUnitSquadManager();
    return squadMgr ? squadMgr->GetSquad(unit) : nullptr;
}

bool TryGetEntityComponentWithCode(const IEntity* entity, std::string_view code,
                                   IEntityComponent*& component) {
    // Reset first, so a missing entity leaves null in the output and not what the caller had
    // there. If several components share the code, the first one found is taken.
    component = nullptr;
    return Exists(entity) &&
           GetEntityFirst(entity->GetComponentsInChildren<IEntityComponent>(), component,
                          [&](const IEntityComponent* other) { return other->Code() == code; });
}

void InitFactionEntities(const std::vector<Ref<IFactionEntity>>& entities, int factionID) {
    const IFactionSlot* slot = ToFactionSlot(factionID);
    // The faction manager is dereferenced for every building below, so a slot without one ends the
    // call here.
    if (!slot || !slot->FactionMgr() || !IsValid(entities)) {
        return;
    }
    const InitFactionEntityParameters common{{.factionID = factionID}, /*giveInitResources=*/true};
    for (const Ref<IFactionEntity>& entity : entities) {
        if (auto* building = As<IBuilding>(entity)) {
            InitBuildingParameters parameters{common};
            // Looked up per building, just before its Init, and null where no border covers the
            // position.
            parameters.buildingCenter = FindTerritory(*slot->FactionMgr(), building->Object().Position());
            building->Init(*GameMgr(), parameters);
        } else if (auto* unit = As<IUnit>(entity)) {
            InitUnitParameters parameters{common};
            // The destination is the spot where the unit already stands.
            parameters.gotoPosition = unit->Object().Position();
            unit->Init(*GameMgr(), parameters);
        }
    }
}

Vector3 GetEntitiesDirection(const std::vector<Ref<IEntity>>& entities, Vector3 targetPosition) {
    Vector3 sum;
    for (const Ref<IEntity>& entity : entities) {
        // Every entry must be present, as none is checked before it is dereferenced.
        sum += Engine::Normalized(targetPosition - entity->Object().Position());
    }
    // Directions (1, 0, 0) and (0, 0, 1) give (0.5, 0, 0.5), while opposite ones cancel out to
    // zero. The test for an empty list avoids a division by zero.
    return entities.empty() ? sum : sum / static_cast<float>(entities.size());
}

} // namespace Warloom::WarloomHelper
