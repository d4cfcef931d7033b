/*
 * Maps the names used in content to class descriptions and shorthands. It keeps pointers to the
 * descriptions without owning them, so they must outlive the registry.
 */
#include "engine/content/ClassRegistry.h"

namespace Engine {

void ClassRegistry::Add(const ClassInfo& type) {
    // An existing entry stays in place, so adding the same description twice does nothing, while a
    // different one under that name throws.
    if (classes.try_emplace(type.Name(), &type).first->second != &type) {
        throw std::logic_error("Two classes are named " + type.Name() +
                               "; content could not tell them apart");
    }
}

const ClassRegistry::Shorthand* ClassRegistry::FindShorthand(std::string_view key) const {
    const auto found = shorthands.find(key);
    return found != shorthands.end() ? &found->second : nullptr;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
    const auto found = classes.find(name);
    return found != classes.end() ? found->second : nullptr;
}

// The names come out sorted, as the map orders its keys.
std::vector<std::string> ClassRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(classes.size());
    for (const auto& [name, type] : classes) {
        names.push_back(name);
    }
    return names;
}

} // namespace Engine
