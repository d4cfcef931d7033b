#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Drive {

/// One line of a play script. A `repeat` holds the lines up to its `end`.
struct Step {
    int line = 0;
    std::string command;
    std::vector<std::string> arguments;
    std::vector<Step> body;
};

class ScriptError final : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message) : std::runtime_error(message), line(line) {}

    int line;
};

/// Words are separated by spaces; double quotes keep a word together, and `#` starts a comment.
[[nodiscard]] std::vector<Step> ParseScript(std::istream& text);

} // namespace Drive
