/*
 * Registers an arrow under one of two instances by its object's name, hides it, and shows it on
 * request until its fade ends.
 */
#include "game/app/widgets/ArrowPointer.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/app/widgets/Widgets.h"

namespace Game {

void ArrowPointer::Describe(Engine::Class<ArrowPointer>& type) {
    type.Field("arrowIcon", &ArrowPointer::arrowIcon).Required();
    type.Check([](const ArrowPointer& arrow) -> std::string {
        return arrow.GetComponent<UIOnObject>() ? "" : "it needs a UIOnObject beside it";
    });
}

void ArrowPointer::OnFirstFrame() {
    (Object().Name() == "ArrowPointer" ? instance : instanceInGameUI) = this;
    uIOnObject = GetComponent<UIOnObject>();
    Object().SetActive(false);
}

void ArrowPointer::show(Vector3 position, bool inUI, float duration) {
    if (inUI) {
        Object().SetPosition(position);
    } else {
        uIOnObject->targetPos = position;
    }
    uIOnObject->SetEnabled(!inUI);
    Object().SetActive(true);
    // An earlier fade would otherwise hide the newly shown arrow on completing. It may also have
    // left the icon partly transparent, hence the new colour.
    Tweens::Kill(*arrowIcon);
    arrowIcon->SetColor(Engine::Color::White);
    // A duration of 3 means 3 seconds in full view and 2 of fading; at 1 or less the fade takes no
    // time.
    Tweens::Fade(*arrowIcon, 0, std::max(duration - 1, 0.0F)).SetDelay(duration).OnComplete(this, [this] {
        hide();
    });
}

} // namespace Game
