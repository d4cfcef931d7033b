/*
 * Turns a list of integers into comma-separated text and back, keeping their order.
 */
#include "game/battle/puzzle/StoredList.h"

namespace Game::StoredList {

std::vector<int> read(std::string_view text, std::string_view what) {
    std::vector<int> values;
    // Nothing stored is an empty list, and returns before anything can be logged.
    if (text.empty()) {
        return values;
    }
    for (const std::string& piece : Engine::Split(text, ',')) {
        if (const std::optional<int> value = Engine::ParseInt(piece)) {
            values.push_back(*value);
        } else {
            Log::Warning(
                Format("The stored {0} hold '{1}', which is no number: it is left out", what, piece));
        }
    }
    return values;
}

std::string write(const std::vector<int>& values) {
    std::string text;
    for (const int value : values) {
        // A comma goes before each value but the first: 3 and 7 give "3,7".
        text += (text.empty() ? "" : ",") + ToText(value);
    }
    return text;
}

} // namespace Game::StoredList
