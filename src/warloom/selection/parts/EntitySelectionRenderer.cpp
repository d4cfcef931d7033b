/*
 * Shows selection by painting one renderer and switching it on or off, and flashes it with a
 * routine. OnEntityPreInit supplies the entity, without which the other calls change nothing. A
 * flash takes over the renderer until StopFlash puts it back to what the entity's selection state
 * asks for.
 */
#include "warloom/selection/parts/EntitySelectionRenderer.h"

#include "engine/render/MeshRenderer.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/selection/contracts/IEntitySelection.h"

namespace Warloom {

void EntitySelectionRenderer::Describe(Engine::Class<EntitySelectionRenderer>& type) {
    type.Base<Engine::Component>();
    type.Field("targetRenderer", &EntitySelectionRenderer::targetRenderer);
}

void EntitySelectionRenderer::OnEntityPreInit(IGameManager& gameMgr, IEntity& owner) {
    entity = &owner;
    if (!targetRenderer.renderer) {
        gameMgr.GetService<IGameLoggingService>()->LogError(
            Format("[{0} - {1}] The 'Selection Renderer' field must be assigned!", ClassName(), owner.Code()),
            this);
        return;
    }
    // Set directly rather than through Disable, so it takes effect even on a locked marker.
    targetRenderer.renderer->SetEnabled(false);
    StopFlash();
}

void EntitySelectionRenderer::Enable(Color color) {
    if (CanChange()) {
        targetRenderer.UpdateColor(color, *entity);
        targetRenderer.renderer->SetEnabled(true);
    }
}

void EntitySelectionRenderer::Enable() {
    if (entity) {
        Enable(entity->SelectionColor());
    }
}

void EntitySelectionRenderer::Disable() {
    if (CanChange()) {
        targetRenderer.renderer->SetEnabled(false);
    }
}

void EntitySelectionRenderer::StartFlash(float totalDuration, float cycleDuration, Color flashColor) {
    if (CanChange()) {
        // Ends a flash already running, so that two routines never toggle the same renderer. It
        // may repaint, hence the flash colour is applied after it.
        StopFlash();
        targetRenderer.UpdateColor(flashColor, *entity);
        flashRoutine = StartRoutine(Flash(totalDuration, cycleDuration));
    }
}

void EntitySelectionRenderer::StopFlash() {
    // Stops the routine even while locked; the lock then merely keeps Enable and Disable from
    // touching the renderer.
    flashRoutine.Stop();
    const IEntitySelection* selection = entity ? entity->Selection() : nullptr;
    if (selection && selection->IsSelected()) {
        Enable();
    } else {
        Disable();
    }
}

// It deliberately ends in the state and colour of its last toggle.
Routine EntitySelectionRenderer::Flash(float totalDuration, float cycleDuration) {
    // Toggles at least once. With a total of 1 and a cycle of 0.25 it toggles four times and ends
    // as it began. The cycle must be above zero, or a positive total would never run out.
    do {
        co_await Engine::Seconds(cycleDuration);
        targetRenderer.renderer->SetEnabled(!targetRenderer.renderer->IsEnabled());
        totalDuration -= cycleDuration;
    } while (totalDuration > 0);
}

} // namespace Warloom
