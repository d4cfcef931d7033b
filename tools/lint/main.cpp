// warloom-lint [CONTENT_DIR]: loads all content and lists every mistake as "file:line: message".

#include "engine/app/App.h"
#include "engine/content/Content.h"
#include "engine/platform/Folders.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/GameClasses.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>

namespace {

/// Any other folder would pass, for having nothing to check.
bool HoldsContent(const std::filesystem::path& folder) {
    return std::ranges::any_of(std::array{"scenes", "templates", "ui", "data"}, [&](const char* part) {
        std::error_code ignored;
        return std::filesystem::is_directory(folder / part, ignored);
    });
}

std::vector<std::string> MistakesIn(const std::string& folder) {
    try {
        const Engine::TemporaryFolder data;
        const Engine::App app({.contentFolders = {folder, Engine::Folders::Assets()},
                               .dataFolder = data.Path(),
                               .registerClasses = Game::RegisterAllClasses});
        return Engine::Content::Current().CheckAll();
    } catch (const std::exception& error) {
        return {error.what()};
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : Engine::Folders::Content();
    if (argc > 2 || !HoldsContent(folder)) {
        std::cerr << "Usage: warloom-lint [CONTENT_DIR]\nLoads all content and lists every mistake in it.\n"
                     "CONTENT_DIR is the folder that holds scenes/, templates/, ui/ and data/.\n";
        return folder == "--help" ? 0 : 2;
    }
    const std::vector<std::string> mistakes = MistakesIn(folder);
    for (const std::string& mistake : mistakes) {
        std::cout << mistake << '\n';
    }
    std::cerr << (mistakes.empty() ? "The content has no mistakes.\n" : "");
    return mistakes.empty() ? 0 : 1;
}
