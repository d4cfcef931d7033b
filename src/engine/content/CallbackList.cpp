/*
 * Turns calls written in content into bound targets and actions, copies them between objects and
 * runs them in list order. Reading goes from the list to single entries, and for each entry the
 * "Class.action" text is resolved to an action plus, unless it is static, the object or component
 * to call it on. An entry that cannot be bound is left out of the list, so invoking can rely on
 * each stored call having an action. Copying replaces what is tied to one owner: the target and
 * the constant.
 */
#include "engine/content/CallbackList.h"

#include "engine/content/ClassRegistry.h"
#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {
/// The one action of objects themselves; all others belong to components.
const ActionInfo SetActiveAction{
    .name = "SetActive",
    .invoke =
        [](Tracked* target, ActionInfo::Callee, const void* active) {
            As<SceneObject>(target)->SetActive(*static_cast<const bool*>(active));
        },
    .parameter = &valueTypeOf<bool>,
    .parameterType = &typeid(bool),
    .makeArgument = []() -> std::shared_ptr<void> { return std::make_shared<bool>(); }};

// A class's own action wins over one of the same name on Component, which serves as a fallback for
// classes that do not describe Component as a base.
const ActionInfo* FindAction(const ClassInfo& type, std::string_view name) {
    const ActionInfo* own = type.FindAction(name);
    return own ? own : ClassOf<Component>().FindAction(name);
}

struct Binding {
    Tracked* target = nullptr;
    const ActionInfo* action = nullptr;
};

/// An empty binding when the call cannot be made; the reader has then been told why, if it is a mistake.
Binding Bind(const ContentNode& call, const ContentNode& to, ContentReader& reader) {
    const std::vector<std::string> names = Split(call.text, '.');
    if (!reader.Expect(names.size() == 2, call, "Class.action")) {
        return {};
    }
    // Handled before the component search, because its target is an object rather than a
    // component.
    if (call.text == "SceneObject.SetActive") {
        SceneObject* object = reader.FindObject(to);
        return {object, object ? &SetActiveAction : nullptr};
    }
    const auto unknown = [&] {
        reader.Fail(call, Format("{0} offers no action '{1}'; see its Describe", names[0], names[1]));
        return Binding();
    };
    // A registered class is checked before the target is sought, so a misspelt action is reported
    // as such and a static action needs no target. A non-static action goes on to the search
    // below.
    if (const ClassInfo* type = Content::Current().Classes().Find(names[0])) {
        const ActionInfo* action = FindAction(*type, names[1]);
        if (!action || action->isStatic) {
            return action ? Binding{nullptr, action} : unknown();
        }
    }
    Component* component = reader.FindComponent(
        to, names[0], [&](Component& candidate) { return candidate.GetClass().IsA(names[0]); });
    if (!component) {
        return {};
    }
    // Looked up again on the component found, since it may be of a derived class that has its own
    // action of that name.
    const ActionInfo* action = FindAction(component->GetClass(), names[1]);
    return action ? Binding{component, action} : unknown();
}
} // namespace

void AuthoredCalls::Read(const ContentNode& node, ContentReader& reader, const std::type_info* valueType) {
    calls.clear();
    if (reader.Expect(node.IsList() || node.IsNull(), node, "a list of calls")) {
        for (const ContentNode& item : node.items) {
            if (std::optional<Call> call = ReadCall(item, reader, valueType)) {
                calls.push_back(std::move(*call));
            }
        }
    }
}

std::optional<AuthoredCalls::Call> AuthoredCalls::ReadCall(const ContentNode& node, ContentReader& reader,
                                                           const std::type_info* valueType) {
    const ContentNode* name = node.Find("call");
    const ContentNode* to = node.Find("to");
    const ContentNode* with = node.Find("with");
    // The count rejects stray keys: with `call` and `to` present exactly 2 items are allowed, so a
    // third, unknown one fails.
    if (!reader.Expect(name && node.items.size() == 1U + (to ? 1 : 0) + (with ? 1 : 0), node,
                       "{to: ..., call: Class.action}, and perhaps `with`")) {
        return std::nullopt;
    }
    const auto [target, action] = Bind(*name, to ? *to : ContentNode::Scalar("@.", node.where), reader);
    if (!action) {
        return std::nullopt;
    }
    Call call{target, action, nullptr};
    if (with && action->parameter) {
        call.constant = action->makeArgument();
        action->parameter->read(call.constant.get(), *with, reader);
    } else if (with) {
        // A call without `with` needs the list's value to have exactly the stored type of the
        // parameter; no conversion is made, so an int list cannot feed a float action.
        reader.Fail(*with, name->text + " takes no argument");
    } else if (action->parameter && (!valueType || *valueType != *action->parameterType)) {
        reader.Fail(*name, name->text + " needs an argument: add `with:`");
        return std::nullopt;
    }
    return call;
}

void AuthoredCalls::CopyFrom(const AuthoredCalls& other, const Remap& remap) {
    calls = other.calls;
    for (Call& call : calls) {
        remap.Copy(call.target, call.target);
        if (call.constant) {
            // The assignment above shared the constants by pointer. Each copy gets a fresh one,
            // because remapping references inside a shared constant would change the source list
            // too.
            const std::shared_ptr<void> original = std::exchange(call.constant, call.action->makeArgument());
            call.action->parameter->copy(original.get(), call.constant.get(), remap);
        }
    }
}

void AuthoredCalls::Invoke(const void* value) const {
    for (const Call& call : calls) {
        const ActionInfo& action = *call.action;
        if (action.isStatic || call.target) {
            Faults::Guard(
                [&] {
                    action.invoke(call.target, action.callee, call.constant ? call.constant.get() : value);
                },
                [&] { return Format("the action '{0}'", action.name); });
        }
    }
}

} // namespace Engine
