#pragma once

#include <string>

/// Where the program's files are, whatever the working directory.
namespace Engine::Folders {

/// The folder above the one that holds the program.
[[nodiscard]] std::string Install();
/// The YAML and the texts.
[[nodiscard]] std::string Content();
/// What the art build made.
[[nodiscard]] std::string Assets();
/// $XDG_DATA_HOME/warloom. Throws std::runtime_error when the user has no home.
[[nodiscard]] std::string UserData();

} // namespace Engine::Folders
