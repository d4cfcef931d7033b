/*
 * Declares the manager that takes movement orders for single units and for groups, works out where
 * units may stand and answers questions about positions. Its path methods report through an
 * ErrorMessage and hand positions back through reference parameters. Behind them, ChoosePlace
 * deals with a single order, MoveGroup with units of one kind, and FillFormations collects places
 * with the help of the handlers kept per formation type. The movement system and those handlers
 * are held by Ref, the other managers by plain pointer.
 */
#pragma once

#include "warloom/movement/contracts/IMovementManager.h"

namespace Warloom {

class IMovementFormationHandler;
class MovementFormationType;

class MovementManager final : public virtual IMovementManager {
public:
    static void Describe(Engine::Class<MovementManager>& type);

    void Init(IGameManager& gameMgr) override;

    float StoppingDistance() const override { return stoppingDistance; }
    float HeightSpecificStoppingDistance() const override { return heightSpecificStoppingDistance; }
    IEffectObject* MovementTargetEffect() const override;
    IMovementSystem* MvtSystem() const override;

    ErrorMessage SetPathDestination(SingleMoveData data) override;
    ErrorMessage SetPathDestinationLocal(SingleMoveData data) override;
    ErrorMessage SetPathDestination(GroupMoveData data) override;
    ErrorMessage SetPathDestinationLocal(GroupMoveData data) override;

    ErrorMessage GeneratePathDestination(IEntity& entity, TargetData<IEntity> target,
                                         const MovementFormationSelector& formationSelector, float offset,
                                         MovementSource source, std::vector<Vector3>& places,
                                         PathDestinationCondition condition, PlaceReach reach) override;
    // Unlike the other two overloads that take a formation selector, this one has no PlaceReach,
    // so a caller with a list of entities cannot choose it.
    ErrorMessage GeneratePathDestination(const std::vector<Ref<IEntity>>& entities,
                                         TargetData<IEntity> target,
                                         const MovementFormationSelector& formationSelector, float offset,
                                         MovementSource source, std::vector<Vector3>& places,
                                         PathDestinationCondition condition) override;
    // Takes an amount and a direction in place of a list, so places can be worked out for units
    // that the caller does not pass, with refMvtSource as the reference.
    ErrorMessage GeneratePathDestination(IEntity& refMvtSource, int amount, Vector3 direction,
                                         TargetData<IEntity> target,
                                         const MovementFormationSelector& formationSelector, float offset,
                                         MovementSource source, std::vector<Vector3>& places,
                                         PathDestinationCondition condition, PlaceReach reach) override;
    ErrorMessage GeneratePathDestination(Vector3 originPosition, float range, IMovementComponent& refMvtComp,
                                         Vector3& targetPosition) override;

    bool TryGetMovablePosition(Vector3 center, float radius, Engine::NavAreaMask areaMask,
                               Vector3& movablePosition) override;
    bool GetRandomMovablePosition(IEntity* entity, Vector3 origin, float range, Vector3& targetPosition,
                                  bool playerCommand) override;
    // The position is a non-const reference, so a caller that still needs its original point must
    // keep a copy.
    ErrorMessage IsPositionClear(Vector3& targetPosition, float agentRadius, Engine::NavAreaMask navAreaMask,
                                 TerrainAreaMask areasMask, bool playerCommand) override;
    ErrorMessage IsPositionClear(Vector3& targetPosition, IMovementComponent& refMvtComp,
                                 bool playerCommand) override;
    bool IsPositionReached(Vector3 inputPosition, Vector3 targetPosition) const override;

private:
    using Group = std::vector<Ref<IEntity>>;

    // An empty optional means there is no place to go, so it must be checked before the value is
    // read.
    [[nodiscard]] std::optional<Vector3> ChoosePlace(const SingleMoveData& data);
    /// Moves units of one kind. False when there is no place for any of them.
    [[nodiscard]] bool MoveGroup(const Group& group, const GroupMoveData& data);
    /// Shows the local player where their order leads.
    template <class T> void Acknowledge(IEntity& entity, const SetPathDestinationData<T>& data);

    /// Logs a type that has none.
    [[nodiscard]] IMovementFormationHandler* HandlerOf(const MovementFormationType& type) const;
    /// Goes through the input's formation type and then its fallbacks.
    ErrorMessage FillFormations(PathDestinationInputData input, int amount, float offset,
                                std::vector<Vector3>& places);

    float stoppingDistance = 0.1F;
    bool enableHeightSpecificStoppingDistance = true; ///< Height has a tolerance of its own.
    // With the defaults, a gap of 0.15 is beyond stoppingDistance (0.1) but within this one (0.2),
    // so height can be judged more loosely.
    float heightSpecificStoppingDistance = 0.2F;
    Ref<SceneObject> movementTargetEffectTemplate;

    Ref<IMovementSystem> mvtSystem;
    // Keyed by the address of the formation type, so two type objects with equal contents are
    // still separate keys.
    OrderedMap<const MovementFormationType*, Ref<IMovementFormationHandler>> formationHandlers;
    // The whole manager shares this one vector, so code that needs a place after calling a unit
    // must copy it first.
    std::vector<Vector3> pathDestinations; ///< Scratch: spoilt by any call into a unit.

    // These pointers start out null, so no method may use them before they have been set.
    IInputManager* inputMgr = nullptr;
    ITerrainManager* terrainMgr = nullptr;
    IEffectObjectPool* effectObjPool = nullptr;
    IGameLoggingService* logger = nullptr;
    IGridSearchHandler* gridSearch = nullptr;
    IAttackManager* attackMgr = nullptr;
    IGameAudioManager* audioMgr = nullptr;
};

} // namespace Warloom
