/*
 * Sets the slider's range and value, and labels it with the percentage rounded down: 2 of 3 shows
 * 66%, and a maximum of zero shows 0%.
 */
#include "game/battle/catalogue/ProgressBar.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Game::ProgressBar {

void show(Engine::Slider& bar, float value, float maximum, Engine::Text* label) {
    bar.SetMaxValue(maximum);
    bar.SetValueWithoutNotify(value);
    if (label) {
        const int percent = maximum > 0 ? Engine::ToInt(std::floor(value * 100 / maximum)) : 0;
        label->SetText(Format("{0}%", percent));
    }
}

} // namespace Game::ProgressBar
