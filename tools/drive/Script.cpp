/*
 * Turns script text into a tree of steps, one line at a time. Each line is split into words, and a
 * line without words gives no step. A stack of open repeats does the nesting: a finished step goes
 * into the body of the innermost open one, while the bottom entry collects the script itself.
 */
#include "drive/Script.h"

#include <utility>

namespace Drive {

namespace {
std::vector<std::string> Words(const std::string& text, int line) {
    // The last entry is the word being built, and stays empty between words.
    std::vector<std::string> words(1);
    bool quoted = false;
    bool inWord = false;
    for (const char letter : text) {
        if (letter == '"') {
            quoted = !quoted;
            // A quote alone starts a word, so "" gives an empty argument instead of vanishing.
            inWord = true;
        } else if (quoted ||
                   (letter != ' ' && letter != '\t' && letter != '\r' && (letter != '#' || inWord))) {
            words.back() += letter;
            inWord = true;
        } else if (letter == '#') {
            break;
        } else if (std::exchange(inWord, false)) {
            words.emplace_back();
        }
    }
    if (quoted) {
        throw ScriptError(line, "a quote is not closed");
    }
    // Drops the empty slot that a trailing space or comment leaves: `wait 2 #x` builds "wait", "2"
    // and "", and keeps two.
    words.resize(words.size() - (inWord ? 0 : 1));
    return words;
}
} // namespace

std::vector<Step> ParseScript(std::istream& text) {
    std::vector<Step> open(1); // The script itself, then the repeats that have not ended.
    int line = 0;
    for (std::string content; std::getline(text, content);) {
        const std::vector<std::string> words = Words(content, ++line);
        if (words.empty()) {
            continue;
        }
        Step step{line, words.front(), {words.begin() + 1, words.end()}};
        if (step.command == "repeat") {
            open.push_back(std::move(step));
            continue;
        }
        if (step.command == "end") {
            if (open.size() == 1) {
                throw ScriptError(line, "`end` without `repeat`");
            }
            // The closed repeat takes the place of its `end` and falls through, to land in its
            // parent's body.
            step = std::move(open.back());
            open.pop_back();
        }
        open.back().body.push_back(std::move(step));
    }
    if (open.size() > 1) {
        throw ScriptError(open.back().line, "`repeat` without `end`");
    }
    return std::move(open.front().body);
}

} // namespace Drive
