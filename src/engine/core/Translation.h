#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Gives an English text in the player's language.
using Translator = std::string (*)(std::string_view english);

/// The app's translations, for the texts that code outside the app puts together: the English is the key, so
/// an app without translations, or a text without one, shows the English. Kept until the app restarts.
void SetTranslator(Translator translator);
/// A text that the player reads, in the player's language. A pattern is translated before it is filled in, so
/// that a name or a number in it is never taken for a key.
[[nodiscard]] std::string Translate(std::string_view english);

} // namespace Engine
