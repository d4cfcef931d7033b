/*
 * Parses settings.yaml from the current app's data folder into a tree in which Settings::Get looks
 * up names.
 */
#include "engine/platform/Settings.h"

#include "engine/app/App.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/AppStatic.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {
struct Loaded {
    Loaded() {
        // A file that cannot be read counts as empty text. An App must be current by now.
        const std::string text =
            ContentFiles({App::Current().Options().dataFolder}).TryRead("settings.yaml").value_or("");
        try {
            values = ContentNode::Parse(text, "settings.yaml");
        } catch (const ContentError&) { // Its message may quote a key.
            Log::Error("settings.yaml in the data folder is not valid YAML, so all settings are unset.");
        }
    }

    ContentNode values;
};
AppStatic<Loaded> loaded;
} // namespace

std::string Settings::Get(std::string_view name) {
    // A missing name and one set to empty text look alike to the caller.
    const ContentNode* value = loaded->values.Find(name);
    return value ? value->text : "";
}

} // namespace Engine
