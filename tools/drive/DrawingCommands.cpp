#include "drive/Driver.h"
#include "engine/core/Format.h"
#include "engine/render/Drawing.h"
#include "engine/render/Texture.h"

namespace Drive {

void AddDrawingCommands(Driver& driver) {
    driver.AddCommand("shot", "FILE.png", [&](const Arguments& words) {
        (void)driver.GetApp();
        Engine::Drawing::Capture()->SavePng(words[0]);
    });
    driver.AddValue("draws", [](const std::string&) {
        (void)Engine::Drawing::Capture();
        return Engine::ToText(Engine::Drawing::DrawCalls());
    });
}

} // namespace Drive
