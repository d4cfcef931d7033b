/*
 * Turns YAML files into blueprints, each a tree of objects with properties, parameters and
 * components, and keeps the finished ones by name. Get reads a file and Apply lays its entries
 * over the object, after the base, which comes from Get again and so may have a base of its own.
 * Children go through Apply in turn. Mistakes are gathered along the way, so that one ContentError
 * can report them together.
 */
#include "engine/content/Blueprint.h"

#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Format.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr std::string_view Properties[] = {"name",  "active", "layer", "position", "rotation",
                                           "scale", "count",  "step",  "order",    "orientation"};
// Get compares before it adds a name, so 33 names can be under way at once and a 34th fails.
constexpr std::size_t MaxBaseDepth = 32;
// Bases inside bases multiply: three levels of 50 children each come to more than 125,000 objects
// out of three short files.
constexpr std::size_t MaxDescribedObjects = 100'000;

void Fail(std::vector<std::string>& mistakes, const ContentNode& node, std::string_view message) {
    mistakes.push_back(Format("{0}: {1}", node.where.ToText(), message));
}

bool IsRemoval(const ContentNode& node) {
    return node.IsScalar() && node.text == "remove";
}

/// The entries of a map that may be left empty.
const std::vector<ContentNode>& Entries(const ContentNode& node, std::vector<std::string>& mistakes) {
    // Outlives the call, since a reference to it is returned. An empty entry gives this list
    // without complaint; a wrong kind is noted as a mistake and then read as empty, so the rest of
    // the file is still checked.
    static const std::vector<ContentNode> none;
    if (!node.IsMap() && !node.IsNull()) {
        Fail(mistakes, node, "expected a map (`key: value`)" + (node.key.empty() ? "" : " for " + node.key));
    }
    return node.IsMap() ? node.items : none;
}

ContentNode MapOf(ContentNode entry) {
    // Copied first, because `entry` is moved from before the `where` of the new node is set.
    const SourceLocation where = entry.where;
    return {.kind = ContentNode::Kind::map, .items = {std::move(entry)}, .where = where};
}

// The pointer is good only until the parent's list of children grows or shrinks.
Blueprint* FindChild(Blueprint& parent, std::string_view name) {
    const auto child = std::ranges::find(parent.children, name, &Blueprint::name);
    return child != parent.children.end() ? &*child : nullptr;
}

std::size_t CountObjects(const Blueprint& object) {
    std::size_t count = 1;
    for (const Blueprint& child : object.children) {
        count += CountObjects(child);
    }
    return count;
}

// `over` wins. Children are matched by name and merged in depth; those without a match are added
// at the end. The files are joined too, so the object also counts as the top of its base's files.
void Merge(Blueprint& object, const Blueprint& over) {
    object.files.insert(object.files.end(), over.files.begin(), over.files.end());
    object.properties.Merge(over.properties);
    object.params.Merge(over.params);
    object.components.Merge(over.components);
    for (const Blueprint& child : over.children) {
        if (Blueprint* own = FindChild(object, child.name)) {
            Merge(*own, child);
        } else {
            object.children.push_back(child);
        }
    }
}

// A component with nothing under it becomes an empty map, so it is still merged in as a component.
// Removing one that is not there is a mistake.
void ApplyComponent(Blueprint& object, ContentNode entry, std::vector<std::string>& mistakes) {
    if (!IsRemoval(entry)) {
        entry.kind = entry.IsNull() ? ContentNode::Kind::map : entry.kind;
        object.components.Merge(MapOf(std::move(entry)));
    } else if (std::erase_if(object.components.items,
                             [&](const auto& own) { return own.key == entry.key; }) == 0) {
        Fail(mistakes, entry, Format("the base has no component '{0}' to remove", entry.key));
    }
}

// Only a file whose top is this object may introduce a parameter. Elsewhere, as for a child in a
// scene that has a base, an entry can only override a parameter that the base already has.
void ApplyParam(Blueprint& object, const ContentNode& entry, std::vector<std::string>& mistakes) {
    if (object.IsTopOf(entry.where.file) || object.params.Find(entry.key)) {
        object.params.Merge(MapOf(entry));
    } else {
        Fail(mistakes, entry, Format("the base has no parameter '{0}'", entry.key));
    }
}
} // namespace

bool Blueprint::IsTopOf(const std::string* file) const {
    return std::ranges::count(files, file) != 0;
}

// Only a blueprint without mistakes is stored; after a failure the next call reads the file again.
const Blueprint& BlueprintLibrary::Get(std::string_view name) {
    if (const auto known = blueprints.find(name); known != blueprints.end()) {
        return known->second;
    }
    // `beingRead` holds the chain of names whose files are being applied: if a has base b and b
    // has base a, the second request for a is caught here.
    if (std::ranges::count(beingRead, name) != 0 || beingRead.size() > MaxBaseDepth) {
        throw MissingContent(
            Format("the bases run in a circle or too deep: {0} -> {1}", Join(beingRead, " -> "), name));
    }
    // "ui/hud" is read from "ui/hud.yaml", but "coin" from "templates/coin.yaml".
    const bool hasOwnFolder = name.starts_with("ui/") || name.starts_with("scenes/");
    const ContentNode top = files.ReadYaml(Format(hasOwnFolder ? "{0}.yaml" : "templates/{0}.yaml", name));

    // The part after the last slash. Without one, `rfind` gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    Blueprint object{
        .name = std::string(name.substr(name.rfind('/') + 1)), .where = top.where, .files = {top.where.file}};
    Mistakes mistakes;
    // Added only once the file has been read, so a missing file leaves no name behind. The content
    // errors of a base are caught in ApplyBase and do not skip the removal below.
    beingRead.emplace_back(name);
    Apply(object, top, mistakes);
    beingRead.pop_back();
    if (CountObjects(object) > MaxDescribedObjects) {
        Fail(mistakes, top, "this holds too many objects");
    }
    if (!mistakes.empty()) {
        throw ContentError(std::move(mistakes));
    }
    return blueprints.emplace(name, std::move(object)).first->second;
}

void BlueprintLibrary::Apply(Blueprint& object, const ContentNode& node, Mistakes& mistakes) {
    // The base goes first wherever its key stands in the map, so the object's own entries override
    // it: a base with scale 2 and an own scale of 3 give 3.
    if (const ContentNode* base = node.Find("base")) {
        ApplyBase(object, *base, mistakes);
    }
    for (const ContentNode& entry : Entries(node, mistakes)) {
        if (entry.key == "components") {
            for (const ContentNode& component : Entries(entry, mistakes)) {
                ApplyComponent(object, component, mistakes);
            }
        } else if (entry.key == "children") {
            for (const ContentNode& child : Entries(entry, mistakes)) {
                ApplyChild(object, child, mistakes);
            }
        } else if (entry.key == "params") {
            for (const ContentNode& param : Entries(entry, mistakes)) {
                ApplyParam(object, param, mistakes);
            }
        } else if (entry.key != "base") {
            ApplyProperty(object, entry, mistakes);
        }
    }
}

void BlueprintLibrary::ApplyBase(Blueprint& object, const ContentNode& name, Mistakes& mistakes) {
    try {
        // A copy, as the name is taken out below and the library's own blueprint must keep it.
        Blueprint base = Get(name.text);
        // An object is named by its key or its own file, never by its base.
        std::erase_if(base.properties.items,
                      [](const ContentNode& property) { return property.key == "name"; });
        Merge(object, base);
    } catch (const MissingContent& error) {
        Fail(mistakes, name, Format("base: {0}", error.what()));
    } catch (const ContentError& error) {
        // These mistakes already carry their places in the base's file, so they are passed on as
        // they are.
        std::ranges::copy(error.Mistakes(), std::back_inserter(mistakes));
    }
}

// A key may be a path: "Door/Handle/Knob" walks from Door to Handle, which must both exist, and
// then applies to Knob. Only the last step may be new; it is then created, unless the entry is a
// removal.
void BlueprintLibrary::ApplyChild(Blueprint& parent, const ContentNode& entry, Mistakes& mistakes) {
    const std::vector<std::string> steps = Split(entry.key, '/');
    Blueprint* holder = &parent;
    for (std::size_t i = 0; holder && i + 1 < steps.size(); ++i) {
        holder = FindChild(*holder, steps[i]);
    }
    Blueprint* child = holder ? FindChild(*holder, steps.back()) : nullptr;
    if (!holder || (!child && IsRemoval(entry))) {
        Fail(mistakes, entry, Format("the base has no object at '{0}'", entry.key));
    } else if (IsRemoval(entry)) {
        // The pointer's distance from the start of the list is the child's index.
        holder->children.erase(holder->children.begin() + (child - holder->children.data()));
    } else {
        Apply(child ? *child : holder->children.emplace_back(Blueprint{steps.back(), entry.where}), entry,
              mistakes);
    }
}

void BlueprintLibrary::ApplyProperty(Blueprint& object, const ContentNode& entry, Mistakes& mistakes) const {
    if (std::ranges::count(Properties, entry.key) != 0) {
        object.properties.Merge(MapOf(entry));
    } else if (const ClassRegistry::Shorthand* shorthand = classes.FindShorthand(entry.key)) {
        ContentNode component = entry;
        // A plain value is wrapped under the shorthand's field: if `sprite` stood for class Image
        // and field `picture`, `sprite: coin.png` would become `Image: {picture: coin.png}`. A map
        // or a removal keeps its content and only changes its key.
        if (!entry.IsMap() && !IsRemoval(entry) && !shorthand->field.empty()) {
            component.key = shorthand->field;
            component = MapOf(std::move(component));
        }
        component.key = shorthand->className;
        ApplyComponent(object, std::move(component), mistakes);
    } else {
        Fail(mistakes, entry,
             Format("an object has no key '{0}'; components stand under `components:`", entry.key));
    }
}

} // namespace Engine
