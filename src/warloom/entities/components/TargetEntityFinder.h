#pragma once

#include "warloom/entities/contracts/SetTargetInputData.h"
#include "warloom/entities/contracts/TargetEntityFinderData.h"
#include "warloom/match/time/GlobalTimeModifiedTimer.h"

namespace Warloom {

class TargetComponentBase;

/// Searches on a timer for the closest entity that its component accepts, and makes that the target. It is
/// what makes units engage without orders.
class TargetEntityFinder final : public Engine::Tracked {
public:
    TargetEntityFinder(IGameManager& gameMgr, TargetComponentBase& source, SceneObject* center,
                       const TargetEntityFinderData& data);
    TargetEntityFinder(const TargetEntityFinder&) = delete;
    TargetEntityFinder& operator=(const TargetEntityFinder&) = delete;

    [[nodiscard]] TargetComponentBase& Source() const { return source; }
    [[nodiscard]] bool IsActive() const { return isActive; }
    /// True restarts the timer, provided that the component is active.
    void SetIsActive(bool value);
    /// The entity's own object, unless another was set.
    [[nodiscard]] SceneObject* Center() const;
    /// Ignores null.
    void SetCenter(SceneObject* value);
    [[nodiscard]] bool PlayerCommand() const { return playerCommand; }
    void SetPlayerCommand(bool value) { playerCommand = value; }
    /// Whether the timer follows the entity in and out of idleness.
    [[nodiscard]] bool IdleOnly() const { return idleOnly; }
    void SetIdleOnly(bool value) { idleOnly = value; }
    // These two ignore a value of 0 or less.
    [[nodiscard]] float Range() const { return range; }
    void SetRange(float value) { range = value > 0 ? value : range; }
    [[nodiscard]] float ReloadTime() const { return reloadTime; }
    void SetReloadTime(float value) { reloadTime = value > 0 ? value : reloadTime; }
    /// Seconds until the next search.
    [[nodiscard]] float CurrReloadValue() const { return reload.CurrValue(); }

    /// The local player's entities leave the choice of targets to the player while they are busy, unless
    /// autobattle is on. Deliberately independent of IdleOnly.
    [[nodiscard]] bool SearchesOnlyWhileIdle() const;
    /// Its live settings, in which `idleOnly` is SearchesOnlyWhileIdle.
    [[nodiscard]] TargetEntityFinderData Data() const;

    /// Searches now and, if it is active, restarts the timer.
    void SearchTarget();
    [[nodiscard]] ErrorMessage IsTargetValid(const SetTargetInputData& data) const;
    void Disable();

private:
    [[nodiscard]] bool CanSearch() const;
    void HandleIdleChanged(IEntity& entity);

    IGameManager& gameMgr;
    IGridSearchHandler* gridSearch;
    TargetComponentBase& source; ///< Its owner.
    GlobalTimeModifiedTimer reload{true};
    Ref<SceneObject> center;
    EntityTargetPicker typePicker;
    float range = 0;
    float reloadTime = 0;
    bool isActive = false;
    bool playerCommand = false;
    bool idleOnly;
};

} // namespace Warloom
