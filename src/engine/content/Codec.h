/*
 * Turns content nodes into C++ values and copies such values, choosing the code for a type T at
 * compile time. The general Codec handles plain values, enums and described records; its
 * specialisations handle references, lists, maps, optionals and owned records by passing their
 * parts to the Codec of what they hold. A described record goes back to ContentReader::ReadFields,
 * so reader and codecs recurse into each other down the tree. valueTypeOf puts both functions of a
 * Codec behind void pointers, the form in which ReadFields can call them without knowing T.
 * Mistakes are handed to the reader, and reading then goes on.
 */
#pragma once

#include "engine/content/ClassInfo.h"
#include "engine/content/ContentReader.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Geometry.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// A class with a `static void Describe(Class<T>&)`, its own or inherited.
template <class T> concept Described = requires {
    &T::Describe;
};

/// How a field of type T is read from content and copied by Instantiate. A plain value type joins in by
/// declaring `void ReadValue(T&, const ContentNode&, ContentReader&)` in its own namespace; a type that
/// holds references specialises Codec.
template <class T> struct Codec {
    // The order of the tests decides: a ReadValue wins over the enum branch, so an enum can have a
    // text form of its own. ReadValue takes a non-const reference, which rules out number
    // conversions. A number type without an overload of its own therefore ends at the
    // static_assert, which depends on T and fires when Codec is instantiated for such a type.
    static void Read(T& value, const ContentNode& node, ContentReader& reader) {
        if constexpr (requires { ReadValue(value, node, reader); }) {
            ReadValue(value, node, reader);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(reader.ReadEnum(node, Enumerators<T>()));
        } else {
            static_assert(Described<T>, "A field of this type cannot be loaded: give it a Describe");
            reader.ReadFields(ClassOf<T>(), &value, node);
        }
    }
    /// `to` is newly made. Of a described record only the described fields are copied.
    static void Copy(const T& from, T& to, const Remap& remap) {
        if constexpr (Described<T>) {
            ClassOf<T>().CopyFields(&from, &to, remap);
        } else {
            to = from;
        }
    }
};

// These overloads stand after Codec and are still found. `node` and `reader` are Engine types, so
// argument-dependent lookup searches Engine when Codec<T>::Read is instantiated, even for a bool
// or a std::string.
void ReadValue(bool& value, const ContentNode& node, ContentReader& reader);
void ReadValue(int& value, const ContentNode& node, ContentReader& reader);
void ReadValue(std::uint8_t& value, const ContentNode& node, ContentReader& reader);
void ReadValue(float& value, const ContentNode& node, ContentReader& reader);
void ReadValue(double& value, const ContentNode& node, ContentReader& reader);
void ReadValue(std::string& value, const ContentNode& node, ContentReader& reader);
/// A list of numbers, or one number for all of them.
void ReadValue(Vector2& value, const ContentNode& node, ContentReader& reader);
void ReadValue(Vector3& value, const ContentNode& node, ContentReader& reader);
void ReadValue(Vector4& value, const ContentNode& node, ContentReader& reader);
/// [pitch, yaw, roll]
void ReadValue(Quaternion& value, const ContentNode& node, ContentReader& reader);
/// [x, y, width, height]
void ReadValue(Rect& value, const ContentNode& node, ContentReader& reader);
/// "#RRGGBB", "#RRGGBBAA", a name, or three or four numbers.
void ReadValue(Color& value, const ContentNode& node, ContentReader& reader);
/// A list of [time, value], or of [time, value, inSlope, outSlope].
void ReadValue(Curve& value, const ContentNode& node, ContentReader& reader);
void ReadValue(LayerMask& value, const ContentNode& node, ContentReader& reader);

template <class T> struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const ContentNode& node, ContentReader& reader) {
        // NOLINTNEXTLINE(bugprone-sizeof-expression): this is how a template asks that T be complete.
        static_assert(sizeof(T) > 0, "Include the header of the class that the field refers to");
        // An explicit null clears the reference. A key that is absent from the file does not get
        // here, because ReadFields then skips the field and the value from the constructor stays.
        if (node.IsNull()) {
            value = nullptr;
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            value = reader.FindObject(node);
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            Asset* asset = nullptr;
            if constexpr (std::is_base_of_v<DataAsset, T>) {
                asset = reader.FindData(node);
            } else {
                asset = reader.FindAsset(node, AssetKind::Of<T>());
            }
            value = As<T>(asset);
            // A null asset passes, since the reader has by then reported it or left it out on
            // purpose. What fails here is a file that did load, but as another class than T.
            reader.Expect(value || !asset, node, "an asset of class " + TypeName<T>());
        } else {
            // The test travels into the search, so that FindComponent passes over components of
            // other classes and goes on to the next. The second As turns the Component it found
            // into a T.
            const auto fits = [](Component& component) { return As<T>(&component) != nullptr; };
            value = As<T>(reader.FindComponent(node, TypeName<T>(), fits));
        }
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const Remap& remap) { remap.Copy(from, to); }
};

template <class T> struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& value, const ContentNode& node, ContentReader& reader) {
        if (reader.Expect(node.IsList() || node.IsNull(), node, "a list")) {
            // The list is built anew, not resized, so that no field of an earlier element shines
            // through where the file leaves it out. A null node has no items and gives an empty
            // list; a node of another kind leaves the old value. A std::vector<bool> does not
            // compile here, as its elements are proxies that cannot bind to a bool&.
            value = std::vector<T>(node.items.size());
            for (std::size_t i = 0; i < value.size(); ++i) {
                Codec<T>::Read(value[i], node.items[i], reader);
            }
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const Remap& remap) {
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            Codec<T>::Copy(from[i], to[i], remap);
        }
    }
};

template <class Key, class T> struct Codec<OrderedMap<Key, T>> {
    static void Read(OrderedMap<Key, T>& value, const ContentNode& node, ContentReader& reader) {
        if (reader.Expect(node.IsMap() || node.IsNull(), node, "a map")) {
            value.Clear();
            for (const ContentNode& entry : node.items) {
                Key key{};
                // The key is wrapped as a scalar node, so that enums and numbers can be keys
                // through their usual Codec. It takes the entry's place along, so a bad key is
                // reported at its own line.
                Codec<Key>::Read(key, ContentNode::Scalar(entry.key, entry.where), reader);
                Codec<T>::Read(value[key], entry, reader);
            }
        }
    }
    static void Copy(const OrderedMap<Key, T>& from, OrderedMap<Key, T>& to, const Remap& remap) {
        to.Clear();
        for (const auto& [key, entry] : from) {
            Codec<T>::Copy(entry, to[key], remap);
        }
    }
};

template <class T> struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const ContentNode& node, ContentReader& reader) {
        value.reset();
        if (!node.IsNull()) {
            Codec<T>::Read(value.emplace(), node, reader);
        }
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const Remap& remap) {
        to.reset();
        if (from) {
            // emplace makes a new T, which is what Codec<T>::Copy expects of its target.
            Codec<T>::Copy(*from, to.emplace(), remap);
        }
    }
};

/// An owned record with an address of its own. A Tracked one may be of a registered subclass, which its
/// `class:` key names.
template <class T, class Pointer> struct OwnedRecordCodec {
    static void Read(Pointer& value, const ContentNode& node, ContentReader& reader) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            if (const ClassInfo* type = reader.NamedClass(node)) {
                // A `class:` key starts from a new object, even if the constructor of the owner
                // has already made one. Without the key, the existing record is kept and read
                // over.
                Create(value, *type);
                if (reader.Expect(value != nullptr, node, "a subclass of " + TypeName<T>())) {
                    // `value` may point to a base part of the object. The dynamic_cast to void*
                    // gives the start of the whole object, which is what the fields of `*type`
                    // have to be applied to.
                    reader.ReadFields(*type, dynamic_cast<void*>(value.get()), node);
                }
                return;
            }
        }
        if constexpr (std::is_abstract_v<T>) {
            reader.Expect(node.IsNull(), node, "a `class:` key");
        } else if (node.IsNull()) {
            value.reset();
        } else {
            // A record that the owner's constructor made keeps its values for the fields that the
            // file does not mention.
            if (!value) {
                value = std::make_unique<T>();
            }
            Codec<T>::Read(*value, node, reader);
        }
    }
    // The copy is a record of its own for shared_ptr too: two fields that shared one record before
    // point to two separate records afterwards.
    static void Copy(const Pointer& from, Pointer& to, const Remap& remap) {
        if (!from) {
            to.reset();
            return;
        }
        if constexpr (std::is_base_of_v<Tracked, T>) {
            // typeid of a reference to a polymorphic object gives its run-time class. A subclass
            // has to be made and copied through its own ClassInfo, or its additional fields would
            // be lost. For an abstract T this branch takes every non-null record, since no object
            // has exactly that class.
            if (const T& original = *from; typeid(original) != typeid(T)) {
                const ClassInfo& type = RegisteredClass(typeid(original));
                Create(to, type);
                type.CopyFields(dynamic_cast<const void*>(&original), dynamic_cast<void*>(to.get()), remap);
                return;
            }
        }
        if constexpr (!std::is_abstract_v<T>) {
            to = std::make_unique<T>();
            Codec<T>::Copy(*from, *to, remap);
        }
    }

private:
    static void Create(Pointer& value, const ClassInfo& type) {
        std::unique_ptr<Tracked> made = type.Create();
        // The class is tested before release(). If the object is no T, `made` still owns it and
        // deletes it, and `value` becomes null, which Read reports as a mistake.
        value.reset(As<T>(made.get()) ? As<T>(made.release()) : nullptr);
    }
};
template <class T> struct Codec<std::unique_ptr<T>> : OwnedRecordCodec<T, std::unique_ptr<T>> {};
template <class T> struct Codec<std::shared_ptr<T>> : OwnedRecordCodec<T, std::shared_ptr<T>> {};

template <class T>
inline constexpr ValueType valueTypeOf{[](void* value, const ContentNode& node, ContentReader& reader) {
                                           Codec<T>::Read(*static_cast<T*>(value), node, reader);
                                       },
                                       [](const void* from, void* to, const Remap& remap) {
                                           Codec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to),
                                                          remap);
                                       }};

} // namespace Engine
