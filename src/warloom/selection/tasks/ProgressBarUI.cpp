/*
 * Shows progress by narrowing one image and shifting it so that its left edge stays put. Init
 * measures the image at full size, and Update works from those measurements, so calls do not build
 * on each other.
 */
#include "warloom/selection/tasks/ProgressBarUI.h"

#include "engine/ui/Image.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"

namespace Warloom {

void ProgressBarUI::Describe(Engine::Class<ProgressBarUI>& type) {
    type.Field("fullBar", &ProgressBarUI::fullBar);
    type.Field("emptyBar", &ProgressBarUI::emptyBar);
}

void ProgressBarUI::Init(IGameManager& gameMgr) {
    IGameLoggingService& logger = *gameMgr.GetService<IGameLoggingService>();
    if (!logger.RequireValid(fullBar, "[ProgressBarUI] The field 'Full Bar' field has not been assigned!")) {
        return;
    }
    barImage = fullBar->GetComponent<Engine::Image>();
    if (!logger.RequireValid(
            barImage,
            "[ProgressBarUI] The assigned 'Full Bar' field does not have a 'Image' component attached to it!",
            fullBar)) {
        return;
    }
    // The bar must still be at full width here, since Update scales from this value and overwrites
    // the live one.
    imageFullLength = fullBar->Width();
    imageFullLocalPosition = fullBar->Object().LocalPosition();
    emptyImage = emptyBar ? emptyBar->GetComponent<Engine::Image>() : nullptr;
}

void ProgressBarUI::Toggle(bool enable) {
    for (Engine::Image* image : {barImage, emptyImage}) {
        if (image) {
            image->SetEnabled(enable);
        }
    }
}

void ProgressBarUI::Update(float progress) {
    if (barImage) {
        const float width = imageFullLength * Engine::Clamp01(progress);
        fullBar->SetWidth(width);
        // At a full length of 200 and progress 0.25 the width is 50 and the centre moves 75 left,
        // which keeps the left edge at -100.
        fullBar->Object().SetLocalPosition(imageFullLocalPosition -
                                           Engine::Axis::Right * ((imageFullLength - width) / 2));
    }
}

} // namespace Warloom
