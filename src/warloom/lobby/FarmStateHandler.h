#pragma once

#include "warloom/entities/contracts/IEntityInitializable.h"
#include "warloom/match/time/TimeModifiedFloat.h"

#include <deque>

namespace Warloom {

class IGameLoggingService;
class IResource;
struct HealthUpdateArgs;

/// How one bed of a farm looks in a state: what shows and what hides, and at what height what shows stands.
struct CropState {
    static void Describe(Engine::Class<CropState>& type);

    /// Hides `hide` and shows `show`, at the target height when it snaps there.
    void Enable();
    /// One step of what shows towards the target height; true once the first of them is within
    /// `stoppingDistance` of it, and at once when it snaps or shows nothing. With the match stopped it stays.
    bool UpdateHeight(float stoppingDistance);

    std::vector<Ref<SceneObject>> show;
    std::vector<Ref<SceneObject>> hide;
    float targetHeight = 0;     ///< Local.
    TimeModifiedFloat speed{1}; ///< The inverse of the smoothing time in seconds.
    bool snapHeight = true;
    float velocity = 0;
};

/// A look of a farm, reached once that much has been collected since the last one.
struct FarmState {
    static void Describe(Engine::Class<FarmState>& type);

    int requiredResources = 0;
    std::vector<CropState> crops;
};

/// Shows a farm's crops by state, the next state once its workers have collected enough from it. The first
/// state is shown at once; moving on waits until no state is being shown, which nothing ends, so the farm
/// keeps its first look: a progression through its crops' heights is left to whoever calls UpdateHeight.
class FarmStateHandler final : public virtual IEntityPreInitializable {
public:
    static void Describe(Engine::Class<FarmStateHandler>& type);

    void OnEntityPreInit(IGameManager& gameMgr, IEntity& entity) override;
    void Disable() override;

    /// -1 before the first state.
    [[nodiscard]] int CurrStateID() const { return currStateID; }
    [[nodiscard]] const std::deque<int>& TargetStateIDs() const { return targetStateIDs; }
    [[nodiscard]] int LastCollectedResources() const { return lastCollectedResources; }

private:
    void AddState(bool force);
    void MoveOn();
    void HandleHealthUpdated(IEntity& entity, const HealthUpdateArgs& args);

    Ref<IResource> resource;
    std::vector<FarmState> farmStates;
    int lastCollectedResources = 0;
    int currStateID = -1;
    std::deque<int> targetStateIDs;
    bool isUpdatingState = false;
    float heightStoppingDistance = 0.02F;
    IGameLoggingService* logger = nullptr;
};

} // namespace Warloom
