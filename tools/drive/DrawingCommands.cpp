#include "drive/Driver.h"
#include "drive/Targets.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/render/Drawing.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <filesystem>

namespace Drive {

void AddDrawingCommands(Driver& driver) {
    driver.AddCommand("shot", "FILE.png", [&](const Arguments& words) {
        (void)driver.GetApp();
        // A script may name a folder of its own for its pictures, which a fresh machine does not have yet.
        const std::filesystem::path file(words[0]);
        if (file.has_parent_path()) {
            std::filesystem::create_directories(file.parent_path());
        }
        Engine::Drawing::Capture()->SavePng(words[0]);
    });
    driver.AddValue("draws", [](const std::string&) {
        (void)Engine::Drawing::Capture();
        return Engine::ToText(Engine::Drawing::DrawCalls());
    });
    driver.AddValue("vertices", [](const std::string&) {
        (void)Engine::Drawing::Capture();
        return Engine::ToText(Engine::Drawing::Vertices());
    });
    driver.AddValue("overdraw",
                    [](const std::string&) { return Engine::ToText(Engine::Drawing::MeasureOverdraw()); });
    // How many of the objects so named have a model that is drawn within the view: selection rings, for one.
    driver.AddValue("drawn:", [&](const std::string& path) {
        return Engine::ToText(
            std::ranges::count_if(driver.FindAll(path), [](const Engine::SceneObject* object) {
                const auto* renderer = object->GetComponent<Engine::MeshRenderer>();
                return renderer && renderer->IsActiveAndEnabled() && SeenByMainCamera(*object);
            }));
    });
    // The state that the object's animator plays, and the object's height above its parent: a chest that has
    // opened, a building that is rising.
    driver.AddValue("state:", [&](const std::string& path) {
        const auto* animator = driver.Find(path).GetComponent<Engine::Animator>();
        return animator ? animator->StateName()
                        : throw std::runtime_error(Engine::Format("'{0}' has no animator", path));
    });
    driver.AddValue("height:", [&](const std::string& path) {
        return Engine::ToText(driver.Find(path).LocalPosition().y);
    });
}

} // namespace Drive
