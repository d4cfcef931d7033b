#pragma once

#include <string>
#include <string_view>

namespace Game::L {

/// An English text in the player's language; itself where there is no translation.
[[nodiscard]] std::string s(std::string_view key);

} // namespace Game::L
