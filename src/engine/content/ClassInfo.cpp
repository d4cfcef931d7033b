/*
 * Keeps the description of a class and applies it to untyped objects: walking and copying fields,
 * running checks, finding actions. Each operation recurses through the described bases and adjusts
 * the object's address on the way, so inherited members are handled by the class that described
 * them. Fields and checks go bases first, whereas names of actions are sought in the class itself
 * first.
 */
#include "engine/content/ClassInfo.h"

#include "engine/content/ClassRegistry.h"
#include "engine/content/Content.h"
#include "engine/core/Format.h"

#include <algorithm>

namespace Engine {

// `describe` runs in the body, when the lists it fills already exist.
ClassInfo::ClassInfo(const std::type_info& type, Factory factory, void (*describe)(ClassInfo&))
    : type(&type), name(&TypeName(type)), factory(factory) {
    describe(*this);
}

bool ClassInfo::IsA(std::string_view className) const {
    return *name == className ||
           std::ranges::any_of(bases, [&](const Base& base) { return base.info->IsA(className); });
}

std::unique_ptr<Tracked> ClassInfo::Create() const {
    return std::unique_ptr<Tracked>(factory ? factory() : nullptr);
}

// A base may lie at another address inside the object, and a void pointer cannot show that, hence
// `upcast` before descending.
void ClassInfo::ForEachField(void* object, const std::function<void(const FieldInfo&, void*)>& visit) const {
    for (const Base& base : bases) {
        base.info->ForEachField(base.upcast(object), visit);
    }
    for (const FieldInfo& field : fields) {
        visit(field, field.locate(object, field.member));
    }
}

// Both objects must be of this class or derived from it. The const_cast serves `locate` and
// `upcast`, which take a mutable pointer; the codec receives the source as const again.
void ClassInfo::CopyFields(const void* from, void* to, const Remap& remap) const {
    void* source = const_cast<void*>(from);
    for (const Base& base : bases) {
        base.info->CopyFields(base.upcast(source), base.upcast(to), remap);
    }
    for (const FieldInfo& field : fields) {
        field.type->copy(field.locate(source, field.member), field.locate(to, field.member), remap);
    }
}

std::vector<std::string> ClassInfo::Check(void* object) const {
    std::vector<std::string> findings;
    for (const Base& base : bases) {
        std::ranges::move(base.info->Check(base.upcast(object)), std::back_inserter(findings));
    }
    for (const auto& check : checks) {
        findings.push_back(check(object));
    }
    // An empty text means that a check passed, so findings of "", "too long" and "" leave one.
    std::erase(findings, "");
    return findings;
}

// Own actions hide inherited ones; after that the first base with a match wins, in the order
// described.
const ActionInfo* ClassInfo::FindAction(std::string_view actionName) const {
    if (const auto own = std::ranges::find(actions, actionName, &ActionInfo::name); own != actions.end()) {
        return &*own;
    }
    for (const Base& base : bases) {
        if (const ActionInfo* inherited = base.info->FindAction(actionName)) {
            return inherited;
        }
    }
    return nullptr;
}

// The reference lets the caller chain Required(). It must be used at once, as adding another field
// can move the stored ones.
FieldInfo& ClassInfo::AddField(const FieldInfo& field) {
    if (std::ranges::count(fields, field.name, &FieldInfo::name) != 0) {
        throw std::logic_error(Format("{0} describes the field '{1}' twice", *name, field.name));
    }
    return fields.emplace_back(field);
}

void ClassInfo::AddAction(const ActionInfo& action) {
    actions.push_back(action);
}

const ClassInfo& RegisteredClass(const std::type_info& type) {
    const ClassInfo* info = Content::Current().Classes().Find(TypeName(type));
    return info ? *info
                : throw std::logic_error(TypeName(type) + " is not registered, so it cannot be copied");
}

} // namespace Engine
