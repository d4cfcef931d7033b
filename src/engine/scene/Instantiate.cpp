/*
 * Copies a subtree in two passes: CopyStructure makes the objects and components and notes each
 * original with its copy, then the constructor fills the fields through the complete remap. The
 * copy stays out of the scene until Start hands it to SceneObject::Enter. Place must therefore
 * come before Start, which gives root away, while CopyOf still works afterwards.
 */
#include "engine/content/ClassInfo.h"
#include "engine/content/ContentReader.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

/// Copies one subtree: first every object and component, then their fields, which may refer to any of them.
class ObjectCopier {
public:
    explicit ObjectCopier(const SceneObject& original) : root(CopyStructure(original)) {
        for (const auto& [from, to] : copies) {
            // The casts to void give the start of the most derived object, which a Component
            // pointer need not be where Component is a virtual base.
            from->GetClass().CopyFields(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), remap);
        }
    }

    // The original must belong to the copied subtree, as the search has no answer for any other.
    [[nodiscard]] Component& CopyOf(const Component& original) const {
        return *std::ranges::find(copies, &original, &Pair::original)->copy;
    }

    void Place(Vector3 position, Quaternion rotation, const SceneObject* parent) {
        root->SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
        // The conjugate undoes the parent's rotation: under a parent turned by 30 degrees, a
        // wanted 90 about the same axis becomes a local 60.
        root->SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    }

    SceneObject& Start(SceneObject* parent) {
        remap.Clear(); // The copy's hooks may instantiate too.
        return SceneObject::Enter(std::move(root), parent);
    }

private:
    struct Pair {
        const Component* original;
        Component* copy;
    };

    SceneObject::Owned CopyStructure(const SceneObject& original) {
        if (!original.Exists()) {
            throw MissingReference("'" + original.Name() + "' is destroyed and cannot be instantiated");
        }
        SceneObject::Owned copy(new SceneObject(original.name));
        remap.Add(original, *copy);
        copy->activeSelf = original.activeSelf;
        copy->layer = original.layer;
        copy->local = original.local;
        copy->eulerAsSet = original.eulerAsSet;
        copy->components.reserve(original.components.size());
        for (const auto& component : original.components) {
            const ClassInfo& type = component->GetClass();
            Component& made =
                copy->Attach(std::unique_ptr<Component>(As<Component>(type.Create().release())), type);
            // The other flags in life keep their defaults, so the copy has yet to wake and start
            // even if the original has done both.
            made.life.enabled = component->life.enabled;
            remap.Add(*component, made);
            copies.push_back({component.get(), &made});
        }
        for (const SceneObject::Owned& child : original.children) {
            copy->children.push_back(CopyStructure(*child));
            copy->children.back()->parent = copy.get();
        }
        return copy;
    }

    // Declared before root, whose initialiser runs CopyStructure and so needs both remap and
    // copies to exist already.
    Remap remap;
    std::vector<Pair> copies;
    SceneObject::Owned root;
};

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    return ObjectCopier(original).Start(parent);
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         SceneObject* parent) {
    ObjectCopier copier(original);
    copier.Place(position, rotation, parent);
    return copier.Start(parent);
}

Component& Detail::InstantiateComponent(const Component& original, SceneObject* parent) {
    // The whole object that carries the component is copied, with its children.
    ObjectCopier copier(original.Object());
    copier.Start(parent);
    return copier.CopyOf(original);
}

Component& Detail::InstantiateComponent(const Component& original, Vector3 position, Quaternion rotation,
                                        SceneObject* parent) {
    ObjectCopier copier(original.Object());
    copier.Place(position, rotation, parent);
    copier.Start(parent);
    return copier.CopyOf(original);
}

} // namespace Engine
