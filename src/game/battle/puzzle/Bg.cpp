/*
 * Carries a background's look from a data asset to the images that draw it. The Describe functions
 * bind the fields to their names in the content, and updateView copies one configuration onto the
 * five images. Nothing is remembered between calls, so a later configuration fully replaces the
 * sprites, colours and gradient of the one before.
 */
#include "game/battle/puzzle/Bg.h"

#include "engine/ui/Image.h"

namespace Game {

void BgConfig::Describe(Engine::Class<BgConfig>& type) {
    type.Field("id", &BgConfig::id);
    type.Field("bgSprite", &BgConfig::bgSprite);
    type.Field("bgGradientBottom", &BgConfig::bgGradientBottom);
    type.Field("bgGradientTop", &BgConfig::bgGradientTop);
    type.Field("patternSprite", &BgConfig::patternSprite);
    type.Field("patternColor", &BgConfig::patternColor);
    type.Field("FieldColor", &BgConfig::FieldColor);
    type.Field("FieldOutlineColor", &BgConfig::FieldOutlineColor);
}

void Bg::Describe(Engine::Class<Bg>& type) {
    type.Field("patternImage", &Bg::patternImage).Required();
    type.Field("bgGradient", &Bg::bgGradient).Required();
    type.Field("bgImage", &Bg::bgImage).Required();
    type.Field("fieldBgImage", &Bg::fieldBgImage).Required();
    type.Field("fieldBgOutline", &Bg::fieldBgOutline).Required();
}

void Bg::updateView(const BgConfig& data) const {
    patternImage->SetSprite(data.patternSprite);
    patternImage->SetColor(data.patternColor);
    // A look may come without a pattern; its image is then switched off.
    patternImage->SetEnabled(static_cast<bool>(data.patternSprite));
    bgGradient->SetGradient(data.bgGradientBottom, data.bgGradientTop);
    bgImage->SetSprite(data.bgSprite);
    fieldBgImage->SetColor(data.FieldColor);
    fieldBgOutline->SetColor(data.FieldOutlineColor);
}

} // namespace Game
