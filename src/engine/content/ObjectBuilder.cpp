/*
 * Builds a tree of scene objects from a blueprint in two passes. CreateObjects walks the blueprint
 * depth first, makes each object with its components and sets the components' fields aside in
 * `unread`. ReadFields then fills them in, so the objects from the first pass must still be alive.
 * During the walk `lineage` holds the chain of blueprints being built, in which parameters are
 * looked up. Most errors gather in `mistakes` until the end of ReadFields, but a bad parameter or
 * too many objects throws at once.
 */
#include "engine/content/ObjectBuilder.h"

#include "engine/content/ClassRegistry.h"
#include "engine/core/Format.h"

#include <algorithm>

namespace Engine {

namespace {
// Three nested levels with a count of 100 each would already ask for 1,000,000 objects.
constexpr std::size_t MaxObjects = 200'000; ///< Nested counts multiply.
constexpr int MaxParamDepth = 16;

// A lone "$", or one followed by a digit as in "$5", stays plain text.
bool IsParam(const ContentNode& node) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return node.text.size() > 1 && node.text[0] == '$' && isLetter(node.text[1]);
}
} // namespace

ObjectBuilder::ObjectBuilder(const ClassRegistry& classes, const Blueprint& top, Purpose purpose)
    : classes(classes), top(top), purpose(purpose) {}

std::vector<std::unique_ptr<SceneObject>> ObjectBuilder::CreateObjects() {
    Objects objects;
    lineage = {&top};
    if (purpose != Purpose::scene) {
        objects.push_back(Create(top, nullptr));
    } else if (top.components.items.empty()) {
        CreateChildren(top, nullptr, objects);
    } else {
        ContentReader(mistakes, {})
            .Fail(top.components, "a scene has no components; put them on one of its children");
    }
    // These pointers only observe; the caller owns the objects, and ReadFields uses the list to
    // resolve references within a scene.
    std::ranges::transform(objects, std::back_inserter(roots), &SceneObject::Owned::get);
    return objects;
}

void ObjectBuilder::CreateChildren(const Blueprint& blueprint, SceneObject* parent, Objects& into) {
    std::vector<const Blueprint*> children;
    children.reserve(blueprint.children.size());
    for (const Blueprint& child : blueprint.children) {
        children.push_back(&child);
    }
    // Children of equal order keep their order in the file. Sorting pointers leaves the blueprint
    // itself untouched.
    std::ranges::stable_sort(children, {},
                             [&](const Blueprint* child) { return Property(child->properties, "order", 0); });

    for (const Blueprint* child : children) {
        // Pushed before the parameters are replaced, so that the search for a "$name" starts at
        // the child itself.
        lineage.push_back(child);
        const ContentNode properties = WithParams(child->properties, lineage.size());
        const int count = Property(properties, "count", 1);
        const Vector3 step = Property(properties, "step", Vector3());
        for (int i = 0; i < count; ++i) {
            SceneObject& made = *into.emplace_back(Create(*child, parent));
            // The first copy keeps its name and place. With count 3 and step (2, 0, 0), "Tree" is
            // followed by "Tree (1)" and "Tree (2)", moved by 2 and 4. A count of zero or less
            // makes nothing.
            if (i > 0) {
                made.name += Format(" ({0})", i);
                made.local.position += step * static_cast<float>(i);
            }
        }
        lineage.pop_back();
    }
}

std::unique_ptr<SceneObject> ObjectBuilder::Create(const Blueprint& blueprint, SceneObject* parent) {
    // The map gains one entry per object, so its size is the running total for the whole tree.
    if (blueprintOf.size() > MaxObjects) {
        throw ContentError(blueprint.where, "this makes too many objects");
    }
    const ContentNode properties = WithParams(blueprint.properties, lineage.size());
    SceneObject::Owned object(new SceneObject(Property(properties, "name", blueprint.name)));
    blueprintOf[object.get()] = &blueprint;
    object->parent = parent;
    object->isTemplate = purpose != Purpose::scene;
    object->activeSelf = Property(properties, "active", true);
    object->SetLocalPosition(Property(properties, "position", Vector3()));
    object->SetLocalEulerAngles(Property(properties, "rotation", Vector3()));
    object->SetLocalScale(Property(properties, "scale", Vector3(1)));
    if (const ContentNode* name = properties.Find("layer")) {
        const int layer = Layers::Find(name->text);
        ContentReader(mistakes, {}).Expect(layer >= 0, *name, "a layer that layers.yaml names");
        object->SetLayer(layer);
    }
    for (const ContentNode& component : blueprint.components.items) {
        CreateComponent(*object, WithParams(component, lineage.size()));
    }
    CreateChildren(blueprint, object.get(), object->children);
    return object;
}

void ObjectBuilder::CreateComponent(SceneObject& object, ContentNode fields) {
    // Whatever follows a "#" is dropped, so "Light#2" names the class Light; without a "#" the
    // whole key is the name.
    const std::string className = fields.key.substr(0, fields.key.find('#'));
    const ClassInfo* type = classes.Find(className);
    std::unique_ptr<Tracked> made = type ? type->Create() : nullptr;
    if (!As<Component>(made.get())) {
        ContentReader(mistakes, {})
            .Fail(fields, Format("unknown component '{0}'; is it registered?", className));
        return;
    }
    Component& component = object.Attach(std::unique_ptr<Component>(As<Component>(made.release())), *type);
    component.life.enabled = Property(fields, "enabled", component.life.enabled);
    // Already applied above, and taken out so that the second pass does not look for it among the
    // fields of the class.
    std::erase_if(fields.items, [](const ContentNode& field) { return field.key == "enabled"; });
    unread.push_back({&component, std::move(fields)});
}

// The fallback doubles as the place that the value is read into, and comes back unchanged when the
// key is absent.
template <class T>
T ObjectBuilder::Property(const ContentNode& properties, std::string_view key, T fallback) {
    if (const ContentNode* node = properties.Find(key)) {
        ContentReader reader(mistakes, {});
        ReadValue(fallback, *node, reader);
    }
    return fallback;
}

ContentNode ObjectBuilder::WithParams(ContentNode node, std::size_t generations, int depth) {
    if (!IsParam(node)) {
        for (ContentNode& item : node.items) {
            item = WithParams(std::move(item), generations, depth);
        }
        return node;
    }
    // Walks outwards to the top of the file in which the "$name" is written, since a parameter
    // belongs to that file and not to the ones nested inside it.
    while (generations > 0 && !lineage[generations - 1]->IsTopOf(node.where.file)) {
        --generations;
    }
    const ContentNode* param =
        generations > 0 ? lineage[generations - 1]->params.Find(node.text.substr(1)) : nullptr;
    // Depth grows only when a parameter leads to another value, not with nested maps. Two
    // parameters that name each other therefore end here once it reaches 17.
    if (!param || depth > MaxParamDepth) {
        throw ContentError(node.where, Format(param ? "the parameter '{0}' is defined by itself"
                                                    : "'{0}' is not among the `params:` of this file",
                                              node.text));
    }
    // The value may hold parameters too, so it is resolved from the level where it was found and
    // can only look further out.
    ContentNode value = WithParams(*param, generations, depth + 1);
    // Find returned a node keyed by the parameter's name. With `speed: $fast` the result must
    // still be called `speed`.
    value.key = node.key;
    return value;
}

void ObjectBuilder::ReadFields() {
    // Climbs from the object to the nearest one, itself included, that stands for the top of the
    // file; null once it has passed the root.
    const auto findScope = [this](SceneObject* object, const std::string* file) {
        while (object && !blueprintOf.at(object)->IsTopOf(file)) {
            object = object->Parent();
        }
        return object;
    };
    for (const auto& [component, fields] : unread) {
        ContentReader reader(mistakes, {.owner = &component->Object(),
                                        .findScope = findScope,
                                        .sceneRoots = purpose == Purpose::scene ? &roots : nullptr,
                                        .mayBeIncomplete = purpose == Purpose::check});
        // The cast gives the address of the complete object, which may differ from that of its
        // Component base.
        reader.ReadFields(component->GetClass(), dynamic_cast<void*>(component), fields);
    }
    if (!mistakes.empty()) {
        throw ContentError(std::move(mistakes));
    }
}

} // namespace Engine
