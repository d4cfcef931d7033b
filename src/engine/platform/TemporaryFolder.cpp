/*
 * Makes a uniquely named folder under the system's temporary directory, and ties its removal to
 * the object's lifetime.
 */
#include "engine/platform/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Engine {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "warloom-XXXXXX") {
    // Replaces the X's in place, so `path` holds the real name afterwards.
    if (!mkdtemp(path.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot make " + path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code, a failed removal cannot throw out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

void TemporaryFolder::Write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path file = *this / name;
    std::filesystem::create_directories(file.parent_path());
    // Flushed before the test, so that a failure to write buffered bytes is seen too.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

} // namespace Engine
