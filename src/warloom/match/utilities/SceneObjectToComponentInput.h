#pragma once

#include "warloom/Forward.h"

namespace Warloom {

class IAttackObject;
class IBorderObject;
class IEffectObject;
class IMinimapIcon;

/// A configured object, usually a template, that is wanted for its component of kind T. In content: a
/// reference to the object.
template <class T> class SceneObjectToComponentInput {
public:
    SceneObjectToComponentInput(SceneObject* input = nullptr) : input(input) {}

    /// Null when there is no object or it has no T.
    [[nodiscard]] T* Output() const {
        if (!output && input) {
            output = input->template GetComponent<T>();
        }
        return output;
    }
    [[nodiscard]] bool IsValid() const { return Output() != nullptr; }

private:
    friend struct Engine::Codec<SceneObjectToComponentInput>;

    Ref<SceneObject> input;
    mutable Ref<T> output;
};

using SceneObjectToAttackObjectInput = SceneObjectToComponentInput<IAttackObject>;
using SceneObjectToBorderObjectInput = SceneObjectToComponentInput<IBorderObject>;
using SceneObjectToEffectObjectInput = SceneObjectToComponentInput<IEffectObject>;
using SceneObjectToMinimapIconInput = SceneObjectToComponentInput<IMinimapIcon>;

} // namespace Warloom

template <class T> struct Engine::Codec<Warloom::SceneObjectToComponentInput<T>> {
    using Value = Warloom::SceneObjectToComponentInput<T>;

    static void Read(Value& value, const ContentNode& node, ContentReader& reader) {
        Codec<Ref<SceneObject>>::Read(value.input, node, reader);
    }
    static void Copy(const Value& from, Value& to, const Remap& remap) { remap.Copy(from.input, to.input); }
};
