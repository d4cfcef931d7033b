#pragma once

#include "engine/content/Class.h"

#include <map>

namespace Engine {

/// The classes that content may name. Each folder lists its own in one `Register...` function.
class ClassRegistry {
public:
    /// Components, data assets, and the subclasses of records that content picks with `class:`.
    template <class... T> void Add() {
        static_assert((std::is_default_constructible_v<T> && ...), "An abstract class cannot be registered");
        (Add(ClassOf<T>()), ...);
    }
    /// Throws std::logic_error when another class has the name.
    void Add(const ClassInfo& type);

    /// Lets an object say `key: value` for `components: {Class: {field: value}}`, or for
    /// `components: {Class: value}` when the value is a map.
    template <class T> void AddShorthand(std::string key, std::string field = {}) {
        shorthands[std::move(key)] = {TypeName<T>(), std::move(field)};
    }

    struct Shorthand {
        std::string className;
        std::string field;
    };
    [[nodiscard]] const Shorthand* FindShorthand(std::string_view key) const;
    [[nodiscard]] const ClassInfo* Find(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Names() const;

private:
    std::map<std::string, const ClassInfo*, std::less<>> classes;
    std::map<std::string, Shorthand, std::less<>> shorthands;
};

} // namespace Engine
