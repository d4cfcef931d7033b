/*
 * Tints one material of a renderer with a given colour, while the configured row decides how
 * bright and how opaque the result is. Both versions of UpdateColor end in Paint and differ only
 * in the shader property they name and in the source that a bad material ID is logged against. A
 * row that can't be painted is logged and skipped, so the caller gets no result to check.
 */
#include "warloom/match/utilities/ColoredRenderer.h"

#include "engine/render/MeshRenderer.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/match/helpers/Shortcuts.h"

namespace Warloom {

namespace {

constexpr std::string_view DefaultColorProperty = "_Color";

void Paint(const ModelCacheAwareColoredRenderer& row, std::string_view property, Color color,
           const IEntity& entity, ILoggingService::Source badMaterialSource) {
    // Tested first, because the material check in the next branch already reads the renderer.
    if (!row.renderer) {
        WarloomHelper::LogError(
            Format("[ColoredRenderer - {0}] An element is either unassigned or assigned to an invalid child "
                   "transform object! Please go through colored renderers and re-assign again.",
                   entity.Code()),
            &entity);
    } else if (row.materialID < 0 || row.materialID >= row.renderer->MaterialCount()) {
        WarloomHelper::LogError(Format("[ColoredRenderer] Material ID {0} is invalid! Please follow error "
                                       "trace to fix the input of the material ID!",
                                       row.materialID),
                                badMaterialSource);
    } else {
        // Only hue and saturation survive from the colour. With a darkness of 0.25 and a
        // transparency of 0.4, the material gets a brightness of 0.75 and an alpha of 0.6,
        // whatever the colour had.
        const Color::Hsv hsv = color.ToHsv();
        row.renderer->SetColor(
            row.materialID, property,
            Color::FromHsv(hsv.hue, hsv.saturation, 1 - row.darkness).WithAlpha(1 - row.transparency));
    }
}

} // namespace

void ModelCacheAwareColoredRenderer::Describe(Engine::Class<ModelCacheAwareColoredRenderer>& type) {
    type.Field("renderer", &ModelCacheAwareColoredRenderer::renderer);
    type.Field("materialID", &ModelCacheAwareColoredRenderer::materialID);
    type.Field("transparency", &ModelCacheAwareColoredRenderer::transparency);
    type.Field("darkness", &ModelCacheAwareColoredRenderer::darkness);
}

// Not virtual: a ColoredRenderer called through a reference to this base is painted by "_Color",
// not by its own property.
void ModelCacheAwareColoredRenderer::UpdateColor(Color color, const IEntity& entity) const {
    Paint(*this, DefaultColorProperty, color, entity, nullptr);
}

void ColoredRenderer::Describe(Engine::Class<ColoredRenderer>& type) {
    type.Base<ModelCacheAwareColoredRenderer>();
    type.Field("colorPropertyName", &ColoredRenderer::colorPropertyName);
}

void ColoredRenderer::UpdateColor(Color color, const IEntity& entity) const {
    Paint(*this, colorPropertyName.empty() ? DefaultColorProperty : colorPropertyName, color, entity,
          &entity);
}

} // namespace Warloom
