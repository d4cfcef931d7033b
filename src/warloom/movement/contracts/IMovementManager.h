#pragma once

#include "engine/navigation/NavMesh.h"
#include "warloom/match/contracts/IGameService.h"
#include "warloom/movement/contracts/PathDestinationInputData.h"
#include "warloom/movement/contracts/SetPathDestinationData.h"
#include "warloom/movement/contracts/TerrainAreaMask.h"

#include <span>

namespace Warloom {

class IEffectObject;
class IMovementSystem;

/// Turns orders to move into one free place for each unit, and answers questions about places.
class IMovementManager : public virtual IPreRunGameService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override { return typeid(IMovementManager); }

    /// Within this distance a unit counts as arrived.
    [[nodiscard]] virtual float StoppingDistance() const = 0;
    [[nodiscard]] virtual float HeightSpecificStoppingDistance() const = 0;
    [[nodiscard]] virtual IEffectObject* MovementTargetEffect() const = 0;
    [[nodiscard]] virtual IMovementSystem* MvtSystem() const = 0;

    // An order travels as a command, and its Local twin carries it out.
    virtual ErrorMessage SetPathDestination(SingleMoveData data) = 0;
    virtual ErrorMessage SetPathDestinationLocal(SingleMoveData data) = 0;
    virtual ErrorMessage SetPathDestination(GroupMoveData data) = 0;
    virtual ErrorMessage SetPathDestinationLocal(GroupMoveData data) = 0;

    // Free places in formation around a target, starting `offset` away from it. The list may come back with
    // more or fewer than were asked for: judge by it, not by the answer. Places beyond `reach` may be left
    // out, and then the list may come back empty where it would have held only such places.
    virtual ErrorMessage GeneratePathDestination(IEntity& entity, TargetData<IEntity> target,
                                                 const MovementFormationSelector& formationSelector,
                                                 float offset, MovementSource source,
                                                 std::vector<Vector3>& pathDestinations,
                                                 PathDestinationCondition condition = {},
                                                 PlaceReach reach = {}) = 0;
    virtual ErrorMessage GeneratePathDestination(const std::vector<Ref<IEntity>>& entities,
                                                 TargetData<IEntity> target,
                                                 const MovementFormationSelector& formationSelector,
                                                 float offset, MovementSource source,
                                                 std::vector<Vector3>& pathDestinations,
                                                 PathDestinationCondition condition = {}) = 0;
    virtual ErrorMessage
    GeneratePathDestination(IEntity& refMvtSource, int amount, Vector3 direction, TargetData<IEntity> target,
                            const MovementFormationSelector& formationSelector, float offset,
                            MovementSource source, std::vector<Vector3>& pathDestinations,
                            PathDestinationCondition condition = {}, PlaceReach reach = {}) = 0;
    /// One free place on the ring of radius `range`. Without one, a random point within that range.
    virtual ErrorMessage GeneratePathDestination(Vector3 originPosition, float range,
                                                 IMovementComponent& refMvtComp, Vector3& targetPosition) = 0;

    virtual bool TryGetMovablePosition(Vector3 center, float radius, Engine::NavAreaMask areaMask,
                                       Vector3& movablePosition) = 0;
    virtual bool GetRandomMovablePosition(IEntity* entity, Vector3 origin, float range,
                                          Vector3& targetPosition, bool playerCommand) = 0;

    // Whether a place is neither reserved nor off the navigation mesh. A clear one is moved onto the mesh.
    virtual ErrorMessage IsPositionClear(Vector3& targetPosition, float agentRadius,
                                         Engine::NavAreaMask navAreaMask, TerrainAreaMask areasMask,
                                         bool playerCommand) = 0;
    virtual ErrorMessage IsPositionClear(Vector3& targetPosition, IMovementComponent& refMvtComp,
                                         bool playerCommand) = 0;
    [[nodiscard]] virtual bool IsPositionReached(Vector3 inputPosition, Vector3 targetPosition) const = 0;
};

} // namespace Warloom
