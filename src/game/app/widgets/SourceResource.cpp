/*
 * Shows or hides a material's view and flashes its red background on request, but only while the
 * view is marked as existing.
 */
#include "game/app/widgets/SourceResource.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Game {

void SourceResource::Describe(Engine::Class<SourceResource>& type) {
    type.Field("id", &SourceResource::id);
    type.Field("icon", &SourceResource::icon);
    type.Field("countText", &SourceResource::countText);
    type.Field("redBg", &SourceResource::redBg).Required();
    type.Field("exist", &SourceResource::exist);
}

void SourceResource::updateView(bool exists) {
    exist = exists;
    Object().SetActive(exist);
}

void SourceResource::animRed() const {
    if (!exist) {
        return;
    }
    redBg->Object().SetActive(true);
    // The flash takes 1.1 seconds: 0.3 to appear, 0.5 of waiting and 0.3 to fade. The steps are
    // chained through completion, so the background is switched off only once it is transparent.
    Tweens::Fade(*redBg, 1, 0.3F).OnComplete(this, [this] {
        Tweens::Fade(*redBg, 0, 0.3F).SetDelay(0.5F).OnComplete(this, [this] {
            redBg->Object().SetActive(false);
        });
    });
}

} // namespace Game
