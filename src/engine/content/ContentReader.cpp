/*
 * Fills objects from content nodes and finds what their references name. ReadFields walks the
 * fields of a class and calls the read function of each field's type, which comes back to the
 * reader for nested records, enums and references. Mistakes are collected in the caller's list
 * with the path of the field from `trail`, so that one pass can report many. What a reference may
 * reach depends on the Surroundings: the owner, the roots of the scene, and whether the object may
 * still be incomplete.
 */
#include "engine/content/ContentReader.h"

#include "engine/content/ClassRegistry.h"
#include "engine/content/Content.h"
#include "engine/core/Format.h"

#include <algorithm>

namespace Engine {

namespace {
std::string InWords(const ContentNode& node) {
    switch (node.kind) {
    case ContentNode::Kind::scalar: return "'" + node.text + "'";
    case ContentNode::Kind::list: return "a list";
    case ContentNode::Kind::map: return "a map";
    case ContentNode::Kind::null: break;
    }
    return "nothing";
}

/// The component that the object's `components:` has under `key`: "Spinner", "Spinner#2".
Component* ComponentByKey(const SceneObject& object, std::string_view key) {
    const std::size_t hash = key.find('#');
    // For "Spinner#2" the count starts at 2 and the second match brings it to 0. Without '#' it
    // starts at 1. A text that is no number gives 0, which the first match takes to -1, so nothing
    // is found.
    int remaining = hash == std::string_view::npos ? 1 : ParseInt(key.substr(hash + 1)).value_or(0);
    for (const auto& component : object.Components()) {
        if (component->GetClass().IsA(key.substr(0, hash)) && --remaining == 0) {
            return component.get();
        }
    }
    return nullptr;
}
} // namespace

ContentReader::ContentReader(std::vector<std::string>& mistakes, Surroundings surroundings)
    : mistakes(mistakes), surroundings(std::move(surroundings)) {}

void ContentReader::Fail(const ContentNode& node, std::string_view message) {
    // A complete line reads like "data/Ore.yaml:4: Ore.tags: expected a list, found 'red'".
    const std::string field = Join({trail.begin(), trail.end()}, ".");
    const std::string place = node.where.file ? node.where.ToText() + ": " : "";
    mistakes.push_back(Format("{0}{1}{2}{3}", place, field, field.empty() ? "" : ": ", message));
}

void ContentReader::FailExpected(const ContentNode& node, std::string_view expected) {
    Fail(node, Format("expected {0}, found {1}", expected, InWords(node)));
}

void ContentReader::ReadFields(const ClassInfo& type, void* object, const ContentNode& node) {
    const std::size_t outerTrail = trail.size();
    // The outermost record puts its class name in front; nested ones add just the names of their
    // fields.
    if (trail.empty()) {
        trail.emplace_back(type.Name());
    }
    if (Expect(node.IsMap() || node.IsNull(), node, "a map of the fields of " + type.Name())) {
        const std::size_t earlierMistakes = mistakes.size();
        std::vector<std::string> known;
        type.ForEachField(object, [&](const FieldInfo& field, void* value) {
            known.emplace_back(field.name);
            // Find answers null on a null node too, so an empty record still has its required
            // fields reported. An optional field without an entry is not touched and keeps the
            // value it has.
            const ContentNode* entry = node.Find(field.name);
            trail.push_back(field.name);
            if (field.required && (!entry || entry->IsNull())) {
                if (!surroundings.mayBeIncomplete) {
                    Fail(node, "this field must be set");
                }
            } else if (entry) {
                field.type->read(value, *entry, *this);
            }
            trail.pop_back();
        });
        for (const ContentNode& entry : node.items) {
            // `class` is not a field, but it is accepted if it names exactly the class that is
            // being read.
            if (std::ranges::count(known, entry.key) == 0 &&
                !(entry.key == "class" && entry.text == type.Name())) {
                Fail(entry,
                     Format("unknown field '{0}'; {1} has: {2}", entry.key, type.Name(), Join(known, ", ")));
            }
        }
        // The checks of the class run on an object whose fields were read without a mistake, since
        // findings about half-read values would mislead.
        if (mistakes.size() == earlierMistakes && !surroundings.mayBeIncomplete) {
            for (const std::string& finding : type.Check(object)) {
                Fail(node, finding);
            }
        }
    }
    trail.resize(outerTrail);
}

const ClassInfo* ContentReader::NamedClass(const ContentNode& node) {
    const ContentNode* name = node.Find("class");
    const ClassInfo* type = name ? Content::Current().Classes().Find(name->text) : nullptr;
    if (name && !type) {
        Fail(*name, Format("unknown class '{0}'; is it registered?", name->text));
    }
    return type;
}

int ContentReader::ReadEnum(const ContentNode& node, const std::vector<Enumerator>& enumerators) {
    if (node.IsList()) {
        int flags = 0;
        for (const ContentNode& item : node.items) {
            // A list combines flags: names with the numbers 1 and 4 give 5, and an empty list
            // gives 0.
            flags |= ReadEnum(item, enumerators);
        }
        return flags;
    }
    if (const auto number = Detail::EnumNumber(enumerators, node.text)) {
        return *number;
    }
    std::vector<std::string> names;
    names.reserve(enumerators.size());
    for (const Enumerator& enumerator : enumerators) {
        names.emplace_back(enumerator.name);
    }
    Expect(false, node, "one of " + Join(names, ", "));
    // The mistake is already recorded; this value just lets reading go on.
    return enumerators.empty() ? 0 : enumerators.front().number;
}

// Runs a load and turns its exceptions into mistakes, with null as the result. The return type is
// deduced, so the definition has to stand above its first use.
template <class Load> auto* ContentReader::Loaded(const ContentNode& node, Load load) {
    decltype(&load()) loaded = nullptr;
    try {
        if (Expect(node.IsScalar(), node, "a name")) {
            loaded = &load();
        }
    } catch (const MissingContent& error) {
        Fail(node, error.what());
    } catch (const ContentError& error) {
        std::ranges::copy(error.Mistakes(), std::back_inserter(mistakes));
    }
    return loaded;
}

SceneObject* ContentReader::FindObject(const ContentNode& node) {
    return Expect(node.IsScalar(), node, "a reference") ? Resolve(node, node.text) : nullptr;
}

Component* ContentReader::FindComponent(const ContentNode& node, std::string_view className,
                                        const std::function<bool(Component&)>& fits) {
    const std::string_view reference = node.text;
    const std::size_t colon = reference.find(':');
    SceneObject* object =
        Expect(node.IsScalar(), node, "a reference") ? Resolve(node, reference.substr(0, colon)) : nullptr;
    if (!object) {
        return nullptr;
    }
    for (const auto& component : object->Components()) {
        const bool isNamed = colon == std::string_view::npos ||
                             component.get() == ComponentByKey(*object, reference.substr(colon + 1));
        if (isNamed && fits(*component)) {
            return component.get();
        }
    }
    Fail(node, Format("'{0}' has no {1}", reference, className));
    return nullptr;
}

DataAsset* ContentReader::FindData(const ContentNode& node) {
    return Loaded(node, [&]() -> DataAsset& { return Content::Current().LoadData(node.text); });
}

Asset* ContentReader::FindAsset(const ContentNode& node, AssetKind kind) {
    Content& content = Content::Current();
    // A name that is not a scalar goes on to Loaded, which reports it.
    if (kind.mayBeMissing && !content.IsChecking() && node.IsScalar()) {
        return content.LoadAssetOrNone(node.text, kind);
    }
    return Loaded(node, [&]() -> Asset& { return content.LoadAsset(node.text, kind); });
}

SceneObject* ContentReader::Resolve(const ContentNode& node, std::string_view reference) {
    // What stands before '@' names a template, and what follows is a path. Without '@', `at` is
    // the length, so the whole text is the template's name and the path is empty. The inner min is
    // needed for that case, as substr throws if it starts beyond the end.
    const std::size_t at = std::min(reference.find('@'), reference.size());
    const std::string_view path = reference.substr(std::min(at + 1, reference.size()));
    SceneObject* from = nullptr;
    if (at > 0) {
        from = Loaded(node,
                      [&]() -> SceneObject& { return Content::Current().Template(reference.substr(0, at)); });
        if (!from) {
            return nullptr;
        }
    } else if (!surroundings.owner || reference.empty()) {
        Fail(node, "only a template can be named here");
        // With nothing before '@', the path decides the start: "@./Gun" begins at the owner,
        // "@/Door" at the roots of the scene, and "@Door" at the scope that findScope gives for
        // the file in which the reference was written.
        return nullptr;
    } else if (path.starts_with('.')) {
        from = surroundings.owner;
    } else if (!path.starts_with('/')) {
        from = surroundings.findScope(surroundings.owner, node.where.file);
    }

    // Null here means the scene itself, either through a leading '/' or because findScope gave no
    // object.
    if (!from) {
        return ResolveInScene(node, path.substr(path.starts_with('/') ? 1 : 0));
    }
    SceneObject* found = from->Find(path);
    // An object that may be incomplete can lack what lies above it, so a path that leads up and
    // finds nothing is let pass.
    if (!found && !(surroundings.mayBeIncomplete && path.starts_with(".."))) {
        Fail(node, Format("there is no object '{0}' under '{1}'", path, from->Path()));
    }
    return found;
}

SceneObject* ContentReader::ResolveInScene(const ContentNode& node, std::string_view path) {
    if (!surroundings.sceneRoots) {
        if (!surroundings.mayBeIncomplete) {
            Fail(node, Format("a template cannot refer to the scene's '{0}'", path));
        }
        return nullptr;
    }
    const std::string_view first = path.substr(0, path.find('/'));
    const auto root = std::ranges::find(*surroundings.sceneRoots, first, &SceneObject::Name);
    // For "Door/Hinge" the root is "Door" and the rest starts at 5: "Hinge". For "Door" alone, min
    // holds the start at 4, the end of the text, and Find gets an empty path.
    SceneObject* found = root != surroundings.sceneRoots->end()
                             ? (*root)->Find(path.substr(std::min(path.size(), first.size() + 1)))
                             : nullptr;
    if (!found) {
        Fail(node, Format("the scene has no object '{0}'", path));
    }
    return found;
}

} // namespace Engine
