#pragma once

#include "warloom/entities/contracts/IUnit.h"
#include "warloom/entities/kinds/FactionEntity.h"

namespace Warloom {

struct MovementSource;

/// A faction entity that moves. It is complete as soon as it is initialised.
class Unit : public FactionEntity, public virtual IUnit {
public:
    static void Describe(Engine::Class<Unit>& type);

    void Init(IGameManager& newGameMgr, const InitUnitParameters& initParams) final;

    EntityType Type() const final { return EntityType::unit; }
    using FactionEntity::CanMove;
    /// The player may order a passenger to move if its carrier lets that take it outside.
    bool CanMove(bool playerCommand) const final;

    IRallypoint* SpawnRallypoint() const final { return spawnRallypoint; }
    IEntityComponent* CreatorEntityComponent() const final { return creatorEntityComponent; }
    IDropOffSource* GetDropOffSource() const final { return dropOffSource; }
    IResourceCollector* CollectorComponent() const final { return collectorComponent; }
    IBuilder* BuilderComponent() const final { return builderComponent; }
    ICarriableUnit* GetCarriableUnit() const final { return carriableUnit; }
    IUnitHealth* GetUnitHealth() const final { return unitHealth; }
    IUnitSquad* Squad() final;

    /// Sends it to a position, unless it stands there. Only the master instance does.
    void move(Vector3 position, bool playerCommand, bool isMoveAttackRequest, bool inMoveAttackChain,
              bool isMoveAttackSource);

protected:
    void FetchComponents() override;

private:
    void FaceSpawnDirection(IMovementComponent& movement);
    void SetInitialTargetPosition(const InitUnitParameters& initParams);

    Ref<SceneObject> spawnLookAt; ///< A point that the new unit turns to face.
    Ref<IRallypoint> spawnRallypoint;
    Ref<IEntityComponent> creatorEntityComponent;
    Ref<IDropOffSource> dropOffSource;
    Ref<IResourceCollector> collectorComponent;
    Ref<IBuilder> builderComponent;
    Ref<ICarriableUnit> carriableUnit;
    Ref<IUnitHealth> unitHealth;
};

} // namespace Warloom
