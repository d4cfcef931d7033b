#pragma once

#include "engine/content/Blueprint.h"
#include "engine/content/ContentReader.h"
#include "engine/scene/SceneObject.h"

#include <unordered_map>

namespace Engine {

/// Turns a blueprint into objects in two steps: first every object and component, so that whatever a field
/// names exists, also in a circle of templates; then the fields.
class ObjectBuilder {
public:
    enum class Purpose {
        scene,      ///< The blueprint's children are the roots.
        asTemplate, ///< The blueprint is the one root.
        check,      ///< As a template, which may lack what the files that build on it supply.
    };

    ObjectBuilder(const ClassRegistry& classes, const Blueprint& top, Purpose purpose);

    [[nodiscard]] std::vector<std::unique_ptr<SceneObject>> CreateObjects();
    /// Throws ContentError with the mistakes of both steps.
    void ReadFields();

private:
    using Objects = std::vector<std::unique_ptr<SceneObject>>;
    struct Unread {
        Component* component;
        ContentNode fields;
    };

    void CreateChildren(const Blueprint& blueprint, SceneObject* parent, Objects& into);
    std::unique_ptr<SceneObject> Create(const Blueprint& blueprint, SceneObject* parent);
    void CreateComponent(SceneObject& object, ContentNode fields);
    template <class T> T Property(const ContentNode& properties, std::string_view key, T fallback);
    /// `node` with each "$name" replaced by that parameter, as the innermost object of `lineage` sees it.
    ContentNode WithParams(ContentNode node, std::size_t generations, int depth = 0);

    const ClassRegistry& classes;
    const Blueprint& top;
    Purpose purpose;
    std::vector<const Blueprint*> lineage; ///< From the top down to the object being made.
    std::unordered_map<const SceneObject*, const Blueprint*> blueprintOf;
    std::vector<SceneObject*> roots;
    std::vector<Unread> unread;
    std::vector<std::string> mistakes;
};

} // namespace Engine
