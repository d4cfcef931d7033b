#pragma once

#include "engine/content/Asset.h"
#include "engine/content/ContentNode.h"
#include "engine/core/Names.h"

#include <memory>
#include <typeinfo>

namespace Engine {

class ClassInfo;
class Component;
class SceneObject;

/// How to load one kind of file asset.
struct AssetKind {
    std::string_view folder;
    std::unique_ptr<Asset> (*load)(const std::string& bytes);
    /// One that cannot be read is left out, with a warning, as though the content had named none: see
    /// Asset::MayBeMissing. The lint still reports it.
    bool mayBeMissing = false;

    template <class T> static AssetKind Of() {
        return {T::Folder, [](const std::string& bytes) -> std::unique_ptr<Asset> { return T::Load(bytes); },
                T::MayBeMissing};
    }
};

/// What a Codec has at hand while it reads one field: the object being loaded, and a place for mistakes.
/// Every lookup reports its own failure and answers null, so that one load finds all mistakes.
class ContentReader {
public:
    /// The object that stands for the top of `file`, seen from `owner`; null for the top of the scene.
    using ScopeFinder = std::function<SceneObject*(SceneObject* owner, const std::string* file)>;
    struct Surroundings {
        SceneObject* owner = nullptr;
        ScopeFinder findScope;
        const std::vector<SceneObject*>* sceneRoots = nullptr; ///< Null outside a scene.
        /// A base that is checked by itself may lack what its users supply: the scene, required fields.
        bool mayBeIncomplete = false;
    };

    ContentReader(std::vector<std::string>& mistakes, Surroundings surroundings);

    /// Records "file:line: Class.field: message".
    void Fail(const ContentNode& node, std::string_view message);
    /// Records "expected ..., found ...".
    void FailExpected(const ContentNode& node, std::string_view expected);
    /// Fails with "expected ..." unless `holds`, which it returns.
    bool Expect(bool holds, const ContentNode& node, std::string_view expected) {
        if (!holds) {
            FailExpected(node, expected);
        }
        return holds;
    }

    /// Reads a map of fields into a described object.
    void ReadFields(const ClassInfo& type, void* object, const ContentNode& node);
    /// The registered class that the map's `class` key names; null, without a mistake, if it has no such key.
    const ClassInfo* NamedClass(const ContentNode& node);
    int ReadEnum(const ContentNode& node, const std::vector<Enumerator>& enumerators);

    SceneObject* FindObject(const ContentNode& node);
    Component* FindComponent(const ContentNode& node, std::string_view className,
                             const std::function<bool(Component&)>& fits);
    DataAsset* FindData(const ContentNode& node);
    Asset* FindAsset(const ContentNode& node, AssetKind kind);

private:
    /// The address of what `load` answers, or null after recording why it threw.
    template <class Load> auto* Loaded(const ContentNode& node, Load load);
    SceneObject* Resolve(const ContentNode& node, std::string_view reference);
    SceneObject* ResolveInScene(const ContentNode& node, std::string_view path);

    std::vector<std::string>& mistakes;
    Surroundings surroundings;
    std::vector<std::string_view> trail; ///< The class and the fields that lead to the value being read.
};

/// Turns references into a subtree that is being copied into references into the copy.
class Remap {
public:
    Remap() = default;
    Remap(const Remap&) = delete;
    Remap& operator=(const Remap&) = delete;
    ~Remap() { Clear(); }

    void Add(const Tracked& original, Tracked& copy);
    void Copy(const RefBase& from, RefBase& to) const;
    /// All Remaps share one table, so one must be cleared before the next is filled.
    void Clear();

private:
    std::vector<std::uint32_t> slots;
};

} // namespace Engine
