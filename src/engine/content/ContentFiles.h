#pragma once

#include "engine/content/ContentNode.h"

#include <optional>

namespace Engine {

/// The files of the content folders, by paths that cannot lead out of them.
class ContentFiles {
public:
    explicit ContentFiles(std::vector<std::string> folders) : folders(std::move(folders)) {}

    [[nodiscard]] std::optional<std::string> TryRead(std::string_view path) const;
    /// Both throw MissingContent.
    [[nodiscard]] std::string Read(std::string_view path) const;
    [[nodiscard]] ContentNode ReadYaml(std::string_view path) const;
    [[nodiscard]] std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    std::vector<std::string> folders;
};

} // namespace Engine
