#pragma once

#include "engine/content/Codec.h"

#include <cstring>

namespace Engine {

namespace Detail {
/// How the argument of an action's parameter is kept in a callback list.
template <class Parameter> struct Argument {
    using Plain = std::remove_cvref_t<Parameter>;
    using Target = std::remove_cv_t<std::remove_pointer_t<Plain>>;
    static constexpr bool IsObject = std::is_base_of_v<Tracked, Target>;
    using Value = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
    using Stored = std::conditional_t<IsObject, Ref<Target>, Value>;

    static decltype(auto) From(const void* argument) {
        const Stored& stored = *static_cast<const Stored*>(argument);
        if constexpr (IsObject && std::is_reference_v<Parameter>) {
            return *stored;
        } else {
            return (stored);
        }
    }
};

template <class Declared> Declared* DescribedAs(void (*describe)(Class<Declared>&));
} // namespace Detail

/// Declares, once, what content may do with a T. Loading, copying and checking all follow from it.
///
///     void Turret::Describe(Engine::Class<Turret>& type) {
///         type.Base<Building>();
///         type.Field("range", &Turret::range);                // its default is the member's initialiser
///         type.Field("barrel", &Turret::barrel).Required();
///         type.Action("Fire", &Turret::Fire);
///     }
///
/// A field may be a number, flag, text, enumeration, vector, colour, curve, layer mask, Ref, CallbackList or
/// a described record, or a vector, OrderedMap, optional or owning pointer of those (Codec.h). A class that
/// adds nothing needs no Describe of its own. Names must be string literals.
template <class T> class Class {
public:
    explicit Class(ClassInfo& info) : info(info) {}

    /// Takes in the fields and actions of a base class.
    template <class B> void Base() {
        info.bases.push_back(
            {&ClassOf<B>(), [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); }});
    }

    template <class Value, class Owner> FieldInfo& Field(std::string_view name, Value Owner::*member) {
        FieldInfo field{name, &valueTypeOf<Value>, &Locate<Value, Owner>};
        static_assert(sizeof member == sizeof field.member);
        std::memcpy(&field.member, &member, sizeof member);
        return info.AddField(field);
    }

    /// Offers a member or static function with at most one parameter to callback lists and play scripts.
    template <class Result, class Owner, class... Parameter>
    void Action(std::string_view name, Result (Owner::*method)(Parameter...)) {
        AddAction<Owner, Parameter...>(name, method);
    }
    template <class Result, class Owner, class... Parameter>
    void Action(std::string_view name, Result (Owner::*method)(Parameter...) const) {
        AddAction<Owner, Parameter...>(name, method);
    }
    template <class Result, class... Parameter>
    void Action(std::string_view name, Result (*function)(Parameter...)) {
        AddAction<void, Parameter...>(name, function);
    }

    /// `check` runs after the fields are read and answers what is wrong with them, or an empty text.
    void Check(std::string (*check)(const T&)) {
        info.checks.emplace_back([check](void* object) { return check(*static_cast<const T*>(object)); });
    }

private:
    template <class Value, class Owner> static void* Locate(void* object, std::ptrdiff_t bytes) {
        Value Owner::*member = nullptr;
        std::memcpy(&member, &bytes, sizeof member);
        return &(static_cast<Owner*>(static_cast<T*>(object))->*member);
    }

    template <class Owner, class... Parameter, class Pointer>
    void AddAction(std::string_view name, Pointer to) {
        static_assert(sizeof...(Parameter) <= 1, "An action takes at most one parameter");
        ActionInfo action{name, std::is_void_v<Owner>};
        std::memcpy(action.callee.data(), &to, sizeof to);
        action.invoke = &Invoke<Pointer, Owner, Parameter...>;
        (DescribeParameter<typename Detail::Argument<Parameter>::Stored>(action), ...);
        info.AddAction(action);
    }

    template <class Pointer, class Owner, class... Parameter>
    static void Invoke([[maybe_unused]] Tracked* target, ActionInfo::Callee callee,
                       [[maybe_unused]] const void* argument) {
        Pointer function = nullptr;
        std::memcpy(&function, callee.data(), sizeof function);
        if constexpr (std::is_void_v<Owner>) {
            (void)function(Detail::Argument<Parameter>::From(argument)...);
        } else {
            (void)(As<Owner>(target)->*function)(Detail::Argument<Parameter>::From(argument)...);
        }
    }

    template <class Stored> static void DescribeParameter(ActionInfo& action) {
        action.parameter = &valueTypeOf<Stored>;
        action.parameterType = &typeid(Stored);
        action.makeArgument = []() -> std::shared_ptr<void> { return std::make_shared<Stored>(); };
    }

    ClassInfo& info;
};

namespace Detail {
template <class T> constexpr ClassInfo::Factory FactoryOf() {
    if constexpr (std::is_base_of_v<Tracked, T> && std::is_default_constructible_v<T>) {
        return []() -> Tracked* { return new T(); };
    } else {
        return nullptr;
    }
}
} // namespace Detail

template <class T> const ClassInfo& ClassOf() {
    static const ClassInfo info(typeid(T), Detail::FactoryOf<T>(), [](ClassInfo& described) {
        using Declared = std::remove_pointer_t<decltype(Detail::DescribedAs(&T::Describe))>;
        Class<T> type(described);
        if constexpr (std::is_same_v<Declared, T>) {
            T::Describe(type);
        } else {
            type.template Base<Declared>();
        }
    });
    return info;
}

} // namespace Engine
