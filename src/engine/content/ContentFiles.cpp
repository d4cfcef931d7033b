/*
 * Finds files by relative path across an ordered list of content folders, and reads or lists them.
 * TryRead and List both put the path through StaysInside before it is joined to a folder. Read and
 * ReadYaml build on TryRead and turn its empty answer into MissingContent.
 */
#include "engine/content/ContentFiles.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace Engine {

namespace {
namespace fs = std::filesystem;

bool StaysInside(std::string_view path) {
    // The length is given because the second character is a NUL, at which a plain C string would
    // end.
    return path.find_first_of(std::string_view("\\\0", 2)) == std::string_view::npos &&
           std::ranges::none_of(Split(path, '/'), [](const std::string& step) {
               return step.empty() || step == "." || step == "..";
           });
}
} // namespace

std::optional<std::string> ContentFiles::TryRead(std::string_view path) const {
    if (!StaysInside(path)) {
        return std::nullopt;
    }
    for (const std::string& folder : folders) {
        std::error_code ignored;
        if (const fs::path file = fs::path(folder) / path; fs::is_regular_file(file, ignored)) {
            std::ifstream stream(file, std::ios::binary);
            std::ostringstream bytes;
            bytes << stream.rdbuf();
            // The test is on `stream`, not on `bytes`: an empty file inserts no characters, which
            // sets the fail bit of `bytes`, and yet is a valid empty text. A file that cannot be
            // opened gives none, without a look into the later folders.
            return stream ? std::optional(std::move(bytes).str()) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::string ContentFiles::Read(std::string_view path) const {
    if (std::optional<std::string> bytes = TryRead(path)) {
        return std::move(*bytes);
    }
    throw MissingContent(Format(StaysInside(path) ? "there is no file '{0}'"
                                                  : "'{0}' is no plain path inside the content folders",
                                path));
}

ContentNode ContentFiles::ReadYaml(std::string_view path) const {
    return ContentNode::Parse(Read(path), path);
}

std::vector<std::string> ContentFiles::List(std::string_view folder, std::string_view extension) const {
    if (!StaysInside(folder)) {
        return {};
    }
    // The set sorts the names and joins those that stand in more than one folder.
    std::set<std::string> names;
    for (const std::string& root : folders) {
        const fs::path top = fs::path(root) / folder;
        // With an error code, a folder that does not exist gives an empty range instead of an
        // exception.
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top, missing)) {
            if (entry.is_regular_file() && entry.path().extension() == extension) {
                // The extension is compared with its dot, and just the last one is cut off:
                // "a.b.yaml" becomes "a.b". generic_string writes '/' on every platform.
                names.insert(entry.path().lexically_relative(top).replace_extension().generic_string());
            }
        }
    }
    return {names.begin(), names.end()};
}

} // namespace Engine
