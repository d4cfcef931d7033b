#pragma once

#include "engine/scene/Tracked.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class ContentReader;
class Remap;
struct ContentNode;

/// A Codec without its type.
struct ValueType {
    void (*read)(void* value, const ContentNode& node, ContentReader& reader);
    void (*copy)(const void* from, void* to, const Remap& remap);
};

struct FieldInfo {
    /// Makes it a mistake for content to leave the field out.
    FieldInfo& Required() {
        required = true;
        return *this;
    }

    std::string_view name;
    const ValueType* type = nullptr;
    void* (*locate)(void* object, std::ptrdiff_t member) = nullptr;
    std::ptrdiff_t member = 0; ///< The bytes of the member pointer.
    bool required = false;
};

struct ActionInfo {
    using Callee = std::array<std::uintptr_t, 2>; ///< The bytes of a function or member function pointer.

    std::string_view name;
    bool isStatic = false;
    Callee callee{};
    void (*invoke)(Tracked* target, Callee callee, const void* argument) = nullptr;
    // All null for an action without a parameter.
    const ValueType* parameter = nullptr;
    const std::type_info* parameterType = nullptr;
    std::shared_ptr<void> (*makeArgument)() = nullptr;
};

/// What content knows of a class: its fields and actions, and how to make one. Filled in through Class<T>.
class ClassInfo {
public:
    using Factory = Tracked* (*)();

    ClassInfo(const std::type_info& type, Factory factory, void (*describe)(ClassInfo&));

    [[nodiscard]] const std::string& Name() const { return *name; }
    [[nodiscard]] const std::type_info& Type() const { return *type; }
    /// Whether it is, or was described as deriving from, the class of that name.
    [[nodiscard]] bool IsA(std::string_view className) const;
    /// Null for an abstract class or one that is not Tracked.
    [[nodiscard]] std::unique_ptr<Tracked> Create() const;

    /// `visit` gets each field, those of the bases first, with its address in `object`.
    void ForEachField(void* object, const std::function<void(const FieldInfo&, void*)>& visit) const;
    void CopyFields(const void* from, void* to, const Remap& remap) const;
    /// What the class's checks find wrong with `object`.
    [[nodiscard]] std::vector<std::string> Check(void* object) const;
    [[nodiscard]] const ActionInfo* FindAction(std::string_view actionName) const;

private:
    template <class> friend class Class;
    friend class Scene;

    struct Base {
        const ClassInfo* info;
        void* (*upcast)(void*);
    };

    FieldInfo& AddField(const FieldInfo& field);
    void AddAction(const ActionInfo& action);

    const std::type_info* type;
    const std::string* name;
    Factory factory;
    std::vector<Base> bases;
    std::vector<FieldInfo> fields;
    std::vector<ActionInfo> actions;
    std::vector<std::function<std::string(void*)>> checks;
    mutable std::uint8_t passesWithoutHook = 0; ///< Learnt by the scene from the first instance.
};

/// Throws std::logic_error for a class that was never registered.
[[nodiscard]] const ClassInfo& RegisteredClass(const std::type_info& type);

} // namespace Engine
