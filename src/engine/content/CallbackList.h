#pragma once

#include "engine/content/Codec.h"

namespace Engine {

/// Calls that content wrote down: `{to: "@Path", call: Class.action, with: constant}`.
class AuthoredCalls {
public:
    /// `valueType` is that of the value which the list passes on, or null.
    void Read(const ContentNode& node, ContentReader& reader, const std::type_info* valueType);
    void CopyFrom(const AuthoredCalls& other, const Remap& remap);
    /// Skips calls whose target is destroyed. An exception from one becomes a fault, and the others go on.
    void Invoke(const void* value) const;

private:
    struct Call {
        Ref<Tracked> target;
        const ActionInfo* action = nullptr;
        std::shared_ptr<void> constant;
    };

    static std::optional<Call> ReadCall(const ContentNode& node, ContentReader& reader,
                                        const std::type_info* valueType);

    std::vector<Call> calls;
};

/// An event to which content can bind actions, beside the handlers that code subscribes.
///
///     onClick: [{to: "@/Game/Battle", call: BattleController.startBattleClick},
///               {to: "@Hint", call: SceneObject.SetActive, with: false}]
///
/// `to` defaults to the list's own object, and a static action needs none. An action with a parameter gets
/// the constant `with`, or else the list's value.
template <class... Value> class CallbackList : private Event<Value...> {
    static_assert(sizeof...(Value) <= 1);

public:
    using Event<Value...>::Subscribe;
    using Event<Value...>::Unsubscribe;
    using Event<Value...>::UnsubscribeAll;
    /// Removes the handlers that code subscribed; the authored calls stay.
    using Event<Value...>::Clear;

    /// The authored calls first.
    void Invoke(Value... value) {
        const void* passed = nullptr;
        ((passed = &value), ...);
        authored.Invoke(passed);
        this->Raise(value...);
    }

private:
    friend struct Codec<CallbackList>;

    AuthoredCalls authored;
};

template <class... Value> struct Codec<CallbackList<Value...>> {
    static void Read(CallbackList<Value...>& list, const ContentNode& node, ContentReader& reader) {
        const std::type_info* valueType = nullptr;
        ((valueType = &typeid(Value)), ...);
        list.authored.Read(node, reader, valueType);
    }
    static void Copy(const CallbackList<Value...>& from, CallbackList<Value...>& to, const Remap& remap) {
        to.authored.CopyFrom(from.authored, remap);
    }
};

} // namespace Engine
