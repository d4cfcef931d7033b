// warloom-lint [CONTENT_DIR]: loads all content and lists every mistake as "file:line: message".

#include "engine/app/App.h"
#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "engine/platform/Folders.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/GameClasses.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

/// Why the folder cannot be what the content is, or nothing. Any other folder would pass, for having nothing
/// to check.
std::string WhyNoContent(const std::filesystem::path& folder) {
    // Passing an error code keeps is_directory from throwing; a path that cannot be examined
    // simply counts as no folder.
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        return Engine::Format("There is no folder '{0}'.", folder.string());
    }
    // One of the four is enough, so content that has only data/ is still checked.
    const bool holdsContent =
        std::ranges::any_of(std::array{"scenes", "templates", "ui", "data"}, [&](const char* part) {
            return std::filesystem::is_directory(folder / part, ignored);
        });
    return holdsContent
               ? ""
               : Engine::Format("'{0}' holds no content: it has no scenes/, templates/, ui/ or data/ "
                                "folder. Name the folder that holds them.",
                                folder.string());
}

std::vector<std::string> MistakesIn(const std::string& folder) {
    try {
        // Must outlive the app, which keeps its data there, and is therefore declared first.
        const Engine::TemporaryFolder data;
        // Not used by name, but it has to be alive while Content::Current() is asked for the
        // mistakes.
        const Engine::App app({.contentFolders = {folder, Engine::Folders::Assets()},
                               .dataFolder = data.Path(),
                               .registerClasses = Game::RegisterAllClasses});
        return Engine::Content::Current().CheckAll();
    } catch (const std::exception& error) {
        // A failure to start or load becomes the only entry in the list, so main reports it like
        // any other mistake and exits with 1.
        return {error.what()};
    }
}

} // namespace

// Exits with 0 when the content has no mistakes, 1 when it has some, and 2 when nothing was
// checked because of wrong arguments or an unsuitable folder. Asking for help also gives 0.
int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : Engine::Folders::Content();
    if (argc > 2 || folder == "--help") {
        std::cerr << "Usage: warloom-lint [CONTENT_DIR]\nLoads all content and lists every mistake in it.\n"
                     "CONTENT_DIR is the folder that holds scenes/, templates/, ui/ and data/.\n";
        return folder == "--help" ? 0 : 2;
    }
    if (const std::string why = WhyNoContent(folder); !why.empty()) {
        std::cerr << why << '\n';
        return 2;
    }
    const std::vector<std::string> mistakes = MistakesIn(folder);
    // Mistakes go to standard output and everything else to standard error, so a pipe receives
    // only lines that name a mistake.
    for (const std::string& mistake : mistakes) {
        std::cout << mistake << '\n';
    }
    std::cerr << (mistakes.empty() ? "The content has no mistakes.\n" : "");
    return mistakes.empty() ? 0 : 1;
}
