/*
 * Declares a marker whose visible state depends on three things: the lock, the entity's selection
 * and a running flash.
 */
#pragma once

#include "warloom/entities/contracts/IEntityInitializable.h"
#include "warloom/match/utilities/ColoredRenderer.h"
#include "warloom/selection/contracts/IEntitySelectionMarker.h"

namespace Warloom {

/// A selection marker that is one renderer, painted and switched on and off.
class EntitySelectionRenderer final : public virtual IEntitySelectionMarker,
                                      public virtual IEntityPreInitializable {
public:
    static void Describe(Engine::Class<EntitySelectionRenderer>& type);

    void OnEntityPreInit(IGameManager& gameMgr, IEntity& owner) override;

    [[nodiscard]] bool IsLocked() const override { return isLocked; }
    void SetIsLocked(bool value) override { isLocked = value; }

    void Enable(Color color) override;
    void Enable() override;
    /// Also what the entity's death calls.
    void Disable() override;
    void StartFlash(float totalDuration, float cycleDuration, Color flashColor) override;
    void StopFlash() override;

private:
    // The common gate of Enable, Disable and StartFlash. It also guarantees the entity and
    // renderer they dereference.
    [[nodiscard]] bool CanChange() const { return !isLocked && entity && targetRenderer.renderer; }
    Routine Flash(float totalDuration, float cycleDuration);

    ColoredRenderer targetRenderer;

    Ref<IEntity> entity;
    // While true, colour and visibility requests are dropped, not queued for later.
    bool isLocked = false;
    // Kept so that StopFlash can end the routine that StartFlash began.
    RoutineHandle flashRoutine;
};

} // namespace Warloom
