/*
 * Fulfils the whole building interface with fixed answers, so that code written for buildings can
 * handle scenery as well. Init fills in the small state that varies: faction, slot, centre and the
 * two flags. Orders are refused with an error value or ignored, and lookups of parts yield null or
 * an empty list. Callers therefore need no special case as long as they test for null and check
 * the returned error.
 */
#pragma once

#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/SetTargetInputData.h"
#include "warloom/match/contracts/ErrorMessage.h"

#include <span>

namespace Warloom {

/// Scenery that stands as a building of a faction. It is always built, has no parts and no key, and takes no
/// orders. It is not an Entity.
class StaticBuilding final : public virtual IBuilding {
public:
    static void Describe(Engine::Class<StaticBuilding>& type);

    void Init(IGameManager& gameMgr, const InitBuildingParameters& initParams) override;

    // The code stands in for the name and the description too, so all three getters return the
    // same text.
    const std::string& Code() const override { return code; }
    const std::string& Name() const override { return code; }
    const std::string& Description() const override { return code; }
    const std::vector<std::string>& Category() const override;
    // Stays false after an Init that found no centre while one was required, so it tells whether
    // Init succeeded and not whether it ran.
    bool IsInitialized() const override { return isInitialized; }
    bool IsFree() const override { return isFree; }
    int FactionID() const override { return factionID; }
    // Null until Init has looked the slot up; FactionMgr() and SelectionColor() both test for
    // that.
    IFactionSlot* Slot() const override { return slot; }
    IFactionManager* FactionMgr() const override;
    Color SelectionColor() const override;
    // The territory it stands in, as given to Init. BorderComponent() is null, since the building
    // has no border of its own.
    IBorder* CurrentCenter() const override { return currentCenter; }

    // --- What is the same for every static building

    EntityType Type() const override { return EntityType::building; }
    // Each static building returns the same -1, so the key cannot tell two of them apart or serve
    // to look one up.
    int Key() const override { return -1; }
    // It takes up no room in distance checks that add the radius: a target 5 away stays 5 away.
    float Radius() const override { return 0; }
    // There is no construction phase to wait for, which is why Init raises BuildingBuilt itself.
    bool IsBuilt() const override { return true; }
    bool IsDummy() const override { return true; }
    bool IsSearchable() const override { return true; }
    bool IsFactionLocked() const override { return true; }
    bool IsPlacementInstance() const override { return false; }
    bool IsMainEntity() const override { return false; }
    bool IsInteractable() const override { return false; }
    // False even though it never has work, and SetIdle() does not change that; a wait for it to
    // become idle would not end.
    bool IsIdle() const override { return false; }
    bool CanLaunchTask() const override { return false; }
    bool CanAttack() const override { return false; }
    bool CanMove() const override { return false; }
    // The answer is the same whether the order comes from the player or not.
    bool CanMove(bool /*playerCommand*/) const override { return false; }

    // --- What it refuses or ignores

    ErrorMessage SetTargetFirst(SetTargetInputData /*input*/) override { return ErrorMessage::undefined; }
    // Takes the same path as the request, so applying a target locally is refused just as asking
    // for one is.
    ErrorMessage SetTargetFirstLocal(const SetTargetInputData& input) { return SetTargetFirst(input); }
    // The faction is settled by Init. Both calls return undefined, leave factionID as it is and
    // raise no event.
    ErrorMessage SetFaction(IEntity* /*source*/, int /*targetFactionID*/) override {
        return ErrorMessage::undefined;
    }
    ErrorMessage SetFactionLocal(IEntity* /*source*/, int /*targetFactionID*/) override {
        return ErrorMessage::undefined;
    }
    using IEntity::SetIdle;
    // The base class overloads are brought in above because declaring these two would hide them.
    void SetIdle(IEntityTargetComponent* /*exception*/, bool /*includeMovement*/) override {}
    void SetIdle(std::span<IEntityTargetComponent* const> /*exceptions*/, bool /*includeMovement*/) {}
    // Ignored, so Radius() keeps returning 0.
    void UpdateRadius(float /*newRadius*/) override {}
    void UpgradeComponent(const UpgradeElement<IEntityComponent>& /*upgradeElement*/) override {}
    void OnHealthDead() override {}
    // Neither a template nor a placement instance needs preparing here; Init is the one step that
    // sets up state.
    void InitTemplate(IGameManager& /*gameMgr*/) override {}
    void InitPlacementInstance(IGameManager& /*gameMgr*/,
                               const InitBuildingParameters& /*initParams*/) override {}

    // --- What it lacks

    const std::vector<ResourceInput>& InitResources() const override;
    // Shares the empty list of InitResources(), so nothing is given or taken when the building is
    // disabled.
    const std::vector<ResourceInput>& DisableResources() const override { return InitResources(); }
    // This and the getters below return a reference, so they need an object that outlives the
    // call; None supplies one for each type of list.
    const std::vector<Ref<IResourceGenerator>>& ResourceGenerators() const override {
        return None<std::vector<Ref<IResourceGenerator>>>;
    }
    const PartsByCode<IEntityComponent>& EntityComponents() const override {
        return None<PartsByCode<IEntityComponent>>;
    }
    const PartsByCode<IEntityTargetComponent>& EntityTargetComponents() const override {
        return None<PartsByCode<IEntityTargetComponent>>;
    }
    const PartsByCode<IEntityTargetProgressComponent>& EntityTargetProgressComponents() const override {
        return None<PartsByCode<IEntityTargetProgressComponent>>;
    }
    const PartsByCode<IAddableUnit>& AddableUnitComponents() const override {
        return None<PartsByCode<IAddableUnit>>;
    }
    const PartsByCode<IAttackComponent>& AttackComponentsDic() const override {
        return None<PartsByCode<IAttackComponent>>;
    }
    const std::vector<Ref<IAttackComponent>>& AttackComponents() const override {
        return None<std::vector<Ref<IAttackComponent>>>;
    }
    const std::vector<Ref<IPendingTaskEntityComponent>>& PendingTaskEntityComponents() const override {
        return None<std::vector<Ref<IPendingTaskEntityComponent>>>;
    }
    // Returned by value, so a fresh empty vector will do and None is not needed.
    std::vector<IAttackComponent*> ActiveAttackComponents() const override { return {}; }
    // From here to the end of the section each getter returns null. Code that works on any
    // IBuilding has to test a part before using it, as a part may be absent.
    IAttackComponent* FirstActiveAttackComponent() const override { return nullptr; }
    Engine::Texture* Icon() const override { return nullptr; }
    SceneObject* Model() const override { return nullptr; }
    IMovementComponent* MovementComponent() const override { return nullptr; }
    IEntityHealth* Health() const override { return nullptr; }
    IFactionEntityHealth* GetFactionEntityHealth() const override { return nullptr; }
    IBuildingHealth* GetBuildingHealth() const override { return nullptr; }
    IEntityWorkerManager* WorkerMgr() const override { return nullptr; }
    IBuildingWorkerManager* GetBuildingWorkerMgr() const override { return nullptr; }
    IAnimatorController* AnimatorController() const override { return nullptr; }
    IEntitySelection* Selection() const override { return nullptr; }
    IEntitySelectionMarker* SelectionMarker() const override { return nullptr; }
    Engine::AudioSource* AudioSourceComponent() const override { return nullptr; }
    IPendingTasksHandler* GetPendingTasksHandler() const override { return nullptr; }
    IEntityTasksQueueHandler* TasksQueue() const override { return nullptr; }
    IEntityMinimapIconHandler* MinimapIconHandler() const override { return nullptr; }
    IBuildingCreator* GetBuildingCreator() const override { return nullptr; }
    IRallypoint* GetRallypoint() const override { return nullptr; }
    IDropOffTarget* GetDropOffTarget() const override { return nullptr; }
    IUnitCarrier* GetUnitCarrier() const override { return nullptr; }
    IBorder* BorderComponent() const override { return nullptr; }
    IBuildingPlacer* PlacerComponent() const override { return nullptr; }

private:
    // One empty constant for each list type, shared by all static buildings. It has static
    // lifetime, so references to it do not dangle, and being const it cannot be filled by one
    // caller and seen by another.
    template <class List> static inline const List None{};

    std::string code = "entity_code";
    std::string category = "entity_category";
    bool enforceInBorder = true; ///< It must stand in a territory.

    // Filled by the const getter Category(), hence mutable. Once filled it is not split again, so
    // a later change to category would not show.
    mutable std::vector<std::string> categories;
    bool isInitialized = false;
    // Set from the parameters; when true, Init raises no events.
    bool isFree = false;
    int factionID = 0;
    // Kept from Init so that the manager and the colour are read from the slot at each call and
    // follow its current state.
    Ref<IFactionSlot> slot;
    Ref<IBorder> currentCenter;
};

} // namespace Warloom
