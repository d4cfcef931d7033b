#pragma once

#include "warloom/entities/contracts/IEntityInitializable.h"
#include "warloom/match/time/TimeModifiedFloat.h"

#include <functional>

namespace Warloom {

class IGameLoggingService;
struct DeadEventArgs;

/// A run of a model's local height from one value to another.
struct ModelPositionModifierData {
    static void Describe(Engine::Class<ModelPositionModifierData>& type);

    float initialHeight = 0;
    float targetHeight = 0;
    TimeModifiedFloat speed{1}; ///< The inverse of the smoothing time in seconds.
};

/// Moves the local height of an entity's model towards a target that a function gives, for show only. With
/// the match stopped (speed 0) the height stays where it is.
class ModelHeightModifierBase : public virtual IEntityPreInitializable {
public:
    static void Describe(Engine::Class<ModelHeightModifierBase>& type);

    void OnEntityPreInit(IGameManager& gameMgr, IEntity& entity) final;
    void Disable() final { OnDisabled(); }

    [[nodiscard]] bool IsInitialized() const { return isInitialized; }
    [[nodiscard]] bool IsActive() const { return isActive; }
    [[nodiscard]] SceneObject* Model() const { return model; }

    /// Starts at the modifier's initial height and follows `function` from there.
    void Activate(const ModelPositionModifierData& modifier, std::function<float()> function);
    /// Stops following and puts the model at `height`.
    void Deactivate(float height);

protected:
    virtual void OnInit() {}
    virtual void OnDisabled() {}

    [[nodiscard]] IEntity* GetEntity() const { return entity; }
    /// A linear run from the modifier's initial height to its target over `destroyDelay`, as `deathTimer`
    /// runs out: one frame further at each call.
    [[nodiscard]] static float DestructionHeight(const ModelPositionModifierData& modifier,
                                                 float destroyDelay, float& deathTimer);
    void SetModelHeight(float height) const;
    [[nodiscard]] float ModelHeight() const;

private:
    void OnFirstFrame() override;
    void OnFixedStep() override;

    bool isInitialized = false;
    bool isActive = false;
    Ref<IEntity> entity;
    Ref<SceneObject> model;
    ModelPositionModifierData currModifier;
    float currVelocity = 0;
    std::function<float()> targetHeightUpdateFunction;
    IGameLoggingService* logger = nullptr;
};

/// Raises a building's model with its construction, and sinks it over the destroy delay of its death.
class BuildingModelHeightModifier final : public ModelHeightModifierBase {
public:
    static void Describe(Engine::Class<BuildingModelHeightModifier>& type);

private:
    void OnInit() override;
    void OnDisabled() override;

    [[nodiscard]] float ConstructionHeight() const;
    void HandleEntityInitiated(IEntity& entity);
    void HandleBuildingBuilt(IBuilding& building);
    void HandleEntityDead(IEntity& entity, const DeadEventArgs& args);

    Ref<IBuilding> building;
    ModelPositionModifierData constructionModifier{0, 0, 0.5F};
    ModelPositionModifierData destructionModifier{0, 0, 10};
    float destroyDelay = 0; ///< Seconds.
    float deathTimer = 0;   ///< Seconds.
};

/// Sinks a vehicle's model over the destroy delay of its death.
class VehicleUnitDestroyHeightModifier final : public ModelHeightModifierBase {
public:
    static void Describe(Engine::Class<VehicleUnitDestroyHeightModifier>& type);

private:
    void OnInit() override;
    void HandleEntityDead(IEntity& entity, const DeadEventArgs& args);

    Ref<IUnit> unit;
    ModelPositionModifierData destructionModifier{0, 0, 0.5F};
    float destroyDelay = 0; ///< Seconds.
    float deathTimer = 0;   ///< Seconds.
};

} // namespace Warloom
