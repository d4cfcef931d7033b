#pragma once

#include "warloom/construction/contracts/IRallypoint.h"
#include "warloom/entities/components/FactionEntityTargetComponent.h"

namespace Warloom {

class Rallypoint : public FactionEntityTargetComponent<IEntity>, public virtual IRallypoint {
public:
    enum class ActionType : std::uint8_t { send = 0 };

    static void Describe(Engine::Class<Rallypoint>& type);

    Vector3 GotoPosition() const override;
    const std::vector<Ref<TerrainAreaType>>& ForcedTerrainAreas() const override {
        return forcedTerrainAreas;
    }
    void SetGotoTransformActive(bool active) override;

    ErrorMessage SendAction(IUnit* unit, bool playerCommand) override;
    ErrorMessage LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) override;

    // It always points somewhere, and never keeps its entity busy.
    bool HasTarget() const override { return true; }
    bool IsIdle() const override { return true; }
    bool RequireIdleEntity() const override { return false; }
    bool CanSearch() const override { return false; }

    bool IsTargetInRange(Vector3 sourcePosition, const TargetData<IEntity>& candidate) override;
    using IRallypoint::IsTargetValid;
    ErrorMessage IsTargetValid(const SetTargetInputData& testInput) override;

    void HandleComponentUpgrade(IEntityComponent& sourceEntityComponent) override;

protected:
    virtual void OnGotoTransformActiveUpdated(bool /*active*/) {}

    /// A placement instance shows its marker too, and that never completes its creation.
    bool AllowPreEntityInit() const override { return true; }
    void OnTargetInit() override;
    void OnTargetDisabled() override;
    void OnComponentUpgraded(TargetComponentBase& source) override;
    void OnTargetPostLocked(const SetTargetInputData& input, bool sameTarget) override;

private:
    [[nodiscard]] bool CheckFields() const;
    [[nodiscard]] Vector3 EntityPosition() const { return GetEntity()->Object().Position(); }

    void ScheduleInitialCheck(IBuilding& building);
    void SettleGotoPosition();
    bool TryFindValidInitialGotoPosition();
    [[nodiscard]] std::optional<Vector3> FindValidPositionAround(Vector3 wanted);
    [[nodiscard]] bool IsPositionValid(Vector3 position);

    ErrorMessage SendActionLocal(IUnit& unit);
    void HandleSelectionChanged();
    [[nodiscard]] bool IsEntitySelected() const;
    void WatchForDeath(IEntity* entity);
    void HandleTargetDead(IEntity& dead);
    /// Whether the candidate may follow a depleted resource: valid, and of the type it had.
    [[nodiscard]] ErrorMessage IsTargetResourceValid(const SetTargetInputData& testInput);

    Ref<SceneObject> gotoTransform; ///< The marker, which stands at the goto position.
    std::vector<Ref<TerrainAreaType>> forcedTerrainAreas;
    std::vector<Ref<TerrainAreaType>> forbiddenTerrainAreas;
    bool maxDistanceEnabled = false;
    float maxDistance = 50;
    bool trackGotoTargetPosition = false; ///< Units follow the target only while it is within reach.
    bool repositionToValidTerrainArea = true;
    float repositionSize = 1; ///< Half the distance between two places that are tried around the entity.
    bool setTargetResourceOfSameTypeOnDead = true;
    float setTargetResourceOnDeadRange = 20;
    bool attackMoveEnabled = true;

    float initialAngle = 0;   ///< Degrees; where the search around the entity starts.
    Vector3 initialDirection; ///< From the entity to the configured goto position.
    /// The type of the depleted resource while a successor is searched.
    Ref<ResourceTypeInfo> lastTargetResourceType;
    bool hasAcceptedTarget = false;
    Ref<IEntityHealth> watchedHealth;
    ITerrainManager* terrainMgr = nullptr;
};

} // namespace Warloom
