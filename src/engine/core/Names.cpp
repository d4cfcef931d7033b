/*
 * Derives readable names from what the compiler provides: type names, demangled once and cached,
 * and spelled-out template arguments, which ParseEnumerators cuts into pairs of number and name.
 * EnumName and EnumNumber search those pairs in either direction.
 */
#include "engine/core/Names.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Engine {

namespace {
std::string_view Unqualified(std::string_view name) {
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string Demangled(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; when it gives null, the raw name is
    // used.
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string outer;
    int depth = 0;
    for (const char letter : std::string_view(full ? full.get() : type.name())) {
        // Raised before the test and lowered after it, so both brackets are dropped:
        // Engine::Box<Game::Item> leaves Engine::Box, then Box.
        depth += letter == '<' ? 1 : 0;
        if (depth == 0) {
            outer += letter;
        }
        depth -= letter == '>' ? 1 : 0;
    }
    return std::string(Unqualified(outer));
}
} // namespace

const std::string& TypeName(const std::type_info& type) {
    // Entries stay put when the map rehashes, so references returned earlier remain valid.
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        entry->second = Demangled(type);
    }
    return entry->second;
}

std::vector<Enumerator> Detail::ParseEnumerators(std::string_view spelling,
                                                 std::initializer_list<int> numbers) {
    std::string_view rest = spelling.substr(spelling.find("= ") + 3);
    std::vector<Enumerator> all;
    for (const int number : numbers) {
        const std::string_view value = rest.substr(0, rest.find(", "));
        // The last value has no separator after it, so the step is capped at what is left.
        rest.remove_prefix(std::min(rest.size(), value.size() + 2));
        std::string_view name = Unqualified(value);
        name = name.substr(0, name.find_first_of("}>"));
        // A number without an enumerator, spelled (Kind)7, still holds its closing parenthesis
        // here and is left out.
        if (name.find(')') == std::string_view::npos) {
            all.push_back({number, name});
        }
    }
    return all;
}

std::string Detail::EnumName(const std::vector<Enumerator>& all, int number) {
    const auto found = std::ranges::find(all, number, &Enumerator::number);
    return found != all.end() ? std::string(found->name) : std::to_string(number);
}

std::optional<int> Detail::EnumNumber(const std::vector<Enumerator>& all, std::string_view name) {
    const auto found = std::ranges::find(all, name, &Enumerator::name);
    return found != all.end() ? std::optional(found->number) : std::nullopt;
}

} // namespace Engine
