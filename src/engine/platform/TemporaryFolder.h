#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A new, empty folder that only its user may enter, removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::string& Path() const { return path; }
    [[nodiscard]] std::string operator/(std::string_view name) const {
        return path + '/' + std::string(name);
    }
    /// Writes a file, with any folders on the way to it.
    void Write(std::string_view name, std::string_view bytes) const;

private:
    std::string path;
};

} // namespace Engine
