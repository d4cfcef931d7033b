/*
 * Colours the listed renderers once after the entity's initialisation and again whenever
 * FactionUpdateComplete is raised, with Paint serving both as the direct call and as the
 * subscriber.
 */
#include "warloom/entities/kinds/EntityColoredRenderer.h"

#include "warloom/entities/contracts/IEntity.h"
#include "warloom/match/contracts/IFactionSlot.h"

namespace Warloom {

void EntityColoredRenderer::Describe(Engine::Class<EntityColoredRenderer>& type) {
    type.Base<Engine::Component>();
    type.Field("coloredRenderers", &EntityColoredRenderer::coloredRenderers);
}

void EntityColoredRenderer::OnEntityPostInit(IGameManager& /*gameMgr*/, IEntity& entity) {
    entity.FactionUpdateComplete.Subscribe(this, &EntityColoredRenderer::Paint);
    Paint(entity);
}

void EntityColoredRenderer::Paint(IEntity& entity) {
    // An entity without a slot yields null here, and white then stands in for the slot's colour.
    const Color color = entity.Slot() ? entity.Slot()->Data().color : Color::White;
    for (const ColoredRenderer& renderer : coloredRenderers) {
        renderer.UpdateColor(color, entity);
    }
}

} // namespace Warloom
