/*
 * Sends texts through the one function given to Set, or returns them unchanged without it.
 */
#include "engine/ui/text/Translation.h"

#include "engine/core/AppStatic.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Engine::Translation {

namespace {
AppStatic<Translator> translator;
} // namespace

void Set(Translator translate) {
    *translator = std::move(translate);
}

std::string Of(std::string_view english) {
    return *translator ? (*translator)(english) : std::string(english);
}

void Apply(SceneObject& root) {
    for (Text* text : root.GetComponentsInChildren<Text>(Inactive::include)) {
        // The text now shown is the lookup key, so it must still be English here.
        text->SetText(Of(text->GetText()));
    }
}

} // namespace Engine::Translation
