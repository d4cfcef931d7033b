#pragma once

#include "game/Forward.h"

/// The puzzle's stored lists: decimal integers separated by commas.
namespace Game::StoredList {

/// A piece that is no integer is logged and left out, so that a damaged list still gives what it can.
[[nodiscard]] std::vector<int> read(std::string_view text, std::string_view what);
[[nodiscard]] std::string write(const std::vector<int>& values);

} // namespace Game::StoredList
