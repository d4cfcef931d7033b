/*
 * Passes English text through the translator that was set last, or returns it unchanged when there
 * is none.
 */
#include "engine/core/Translation.h"
#include "engine/core/AppStatic.h"

namespace Engine {

namespace {
AppStatic<Translator> translator{nullptr};
} // namespace

void SetTranslator(Translator value) {
    *translator = value;
}

std::string Translate(std::string_view english) {
    return *translator ? (*translator)(english) : std::string(english);
}

} // namespace Engine
