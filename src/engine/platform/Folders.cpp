/*
 * Derives the program's own folders from where its executable lies, and the folder for saved
 * progress from the environment. Nothing is created here.
 */
#include "engine/platform/Folders.h"

#include <cstdlib>
#include <filesystem>

namespace Engine::Folders {

namespace {
namespace fs = std::filesystem;

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}
} // namespace

std::string Install() {
    // For /opt/game/bin/program this is /opt/game.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::string Content() {
    return Install() + "/content";
}

std::string Assets() {
    return Install() + "/assets";
}

std::string UserData() {
    // An unset, empty or relative value is passed over, and HOME is tried next.
    if (const fs::path data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) {
        return data / "warloom";
    }
    if (const fs::path home = FromEnvironment("HOME"); home.is_absolute()) {
        return home / ".local/share/warloom";
    }
    throw std::runtime_error("There is no folder for saved progress: set HOME, or pass --data-dir.");
}

} // namespace Engine::Folders
