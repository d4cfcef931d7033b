#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class SceneObject;

/// The app's own translation of its English texts into the player's language. The engine's stand-in windows
/// (the sandbox store's sheet and page, the test ads) speak through it, since the tables are the app's.
namespace Translation {

using Translator = std::function<std::string(std::string_view english)>;

/// Without one, every text stays as it was written.
void Set(Translator translator);
[[nodiscard]] std::string Of(std::string_view english);
/// Translates every text at or below `root`, the inactive ones too.
void Apply(SceneObject& root);

} // namespace Translation

} // namespace Engine
