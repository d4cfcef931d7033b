#pragma once

#include "game/Forward.h"

namespace Game::ProgressBar {

/// Sets a bar of the catalogue, and its label to the share done. The caller decides whether it shows.
void show(Engine::Slider& bar, float value, float maximum, Engine::Text* label);

} // namespace Game::ProgressBar
