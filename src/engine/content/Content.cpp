/*
 * Loads content by name and keeps the loaded templates, data and file assets in the caches of
 * Content::Library. A template or data asset enters its cache before its fields are read, and
 * reading them comes back here through ContentReader, which asks Content::Current() for whatever a
 * field names. Scenes are built anew at each call. Failures travel as ContentError; MissingContent
 * is the kind that the caller can pin to the place where the name was written. CheckAll runs the
 * same loading over the content folders and gathers the mistakes instead of stopping at the first.
 */
#include "engine/content/Content.h"

#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <set>

namespace Engine {

namespace {
Content* current = nullptr;

/// Something that is in its cache before its fields are read, so that it can be referred to in a circle.
/// If reading them fails it stays there, since others may point at it, and fails whoever asks again.
template <class T> struct Cached {
    std::unique_ptr<T> value;
    std::optional<ContentError> failure;

    // Throws a copy, so that the stored failure remains for the next one who asks.
    T& Get() const { return failure ? throw ContentError(*failure) : *value; }

    // While `read` runs, `failure` is still empty, so a nested request for the same name gets the
    // unfinished object through Get. That is how a circle ends: A reads B, B asks for A and
    // receives its address. Such a caller may keep the address but must not rely on the fields
    // yet.
    template <class Read> T& Finish(Read read) {
        try {
            read();
        } catch (const ContentError& error) {
            failure = error;
        }
        return Get();
    }
};

/// The fields of a data asset over those of its bases.
ContentNode ReadDataFile(const ContentFiles& files, std::string_view name, int depth = 0) {
    // The depth counts the bases above the asset. A file at depth 33 may still be read, but it
    // throws if it names another base; a file that is its own base ends there too.
    constexpr int MaxBaseDepth = 32;
    ContentNode own = files.ReadYaml(Format("data/{0}.yaml", name));
    const ContentNode* base = own.Find("base");
    if (!base) {
        return own;
    }
    if (depth > MaxBaseDepth) {
        throw ContentError(base->where, "the bases run in a circle or too deep");
    }
    try {
        // The base is the ground and `own` is laid over it, so the entries of the asset win. The
        // `base` key is removed first, or ReadFields would see it as an unknown field. `class` is
        // merged like any other key, so an asset can inherit it.
        ContentNode merged = ReadDataFile(files, base->text, depth + 1);
        std::erase_if(own.items, [](const ContentNode& entry) { return entry.key == "base"; });
        merged.Merge(own);
        return merged;
    } catch (const MissingContent& error) {
        // The missing name was written in this file, so the error gets the place of the `base`
        // entry. It is no longer a MissingContent, which keeps the callers further out from
        // reporting it at their own reference.
        throw ContentError(base->where, Format("base: {0}", error.what()));
    }
}
} // namespace

// The order of the members matters both ways: `files` has to be there before `blueprints` is built
// from it. `classes` is a reference, so the registry must outlive the Content.
struct Content::Library {
    Library(const std::vector<std::string>& folders, const ClassRegistry& classes)
        : classes(classes), files(folders), blueprints(files, classes) {}

    const ClassRegistry& classes;
    ContentFiles files;
    BlueprintLibrary blueprints;
    // Destroyed last to first: templates may use assets until they go.
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
    std::map<std::string, Cached<DataAsset>, std::less<>> data;
    std::map<std::string, Cached<SceneObject>, std::less<>> templates;
    std::set<std::string, std::less<>> unreadable; ///< Paths of assets that were left out.
    bool checking = false;
};

Content& Content::Current() {
    return current ? *current : throw std::logic_error("There is no content: no app is running");
}

Content::Content(const std::vector<std::string>& folders, const ClassRegistry& classes)
    : library(std::make_unique<Library>(folders, classes)) {
    LoadLayerNames();
    // Set last, so that a constructor that throws over layers.yaml leaves no pointer to a Content
    // that was not completed.
    current = this;
}

Content::~Content() {
    library.reset();
    current = nullptr;
}

void Content::LoadLayerNames() const {
    // Without the file the text is empty, which parses to a null node without entries, and no
    // layer gets a name.
    const ContentNode names = ContentNode::Parse(ReadFile("layers.yaml").value_or(""), "layers.yaml");
    for (const ContentNode& entry : names.items) {
        // A key that is no number becomes -1 and is refused by the same range test.
        const int layer = ParseInt(entry.key).value_or(-1);
        if (layer < 0 || layer >= Layers::Count || !entry.IsScalar()) {
            throw ContentError(entry.where, "expected `number: name`, with a number from 0 to 31");
        }
        Layers::SetName(layer, entry.text);
    }
}

SceneObject& Content::Template(std::string_view name) {
    if (const auto known = library->templates.find(name); known != library->templates.end()) {
        return known->second.Get();
    }
    ObjectBuilder builder(library->classes, library->blueprints.Get(name),
                          ObjectBuilder::Purpose::asTemplate);
    auto objects = builder.CreateObjects();
    // The reference stays valid while nested loads add entries, because std::map does not move its
    // elements.
    Cached<SceneObject>& entry = library->templates[std::string(name)];
    entry.value = std::move(objects.front());
    return entry.Finish([&] { builder.ReadFields(); });
}

std::vector<SceneObject*> Content::Templates(std::string_view folder) {
    const bool isUi = folder == "ui" || folder.starts_with("ui/");
    std::vector<SceneObject*> found;
    // List answers names relative to the folder, so the folder is put in front again. For "units",
    // templates/units/Soldier.yaml is found as "Soldier" and loaded as "units/Soldier".
    for (const std::string& name : List(Format(isUi ? "{0}" : "templates/{0}", folder), ".yaml")) {
        found.push_back(&Template(Format("{0}/{1}", folder, name)));
    }
    return found;
}

DataAsset& Content::LoadData(std::string_view name) {
    if (const auto known = library->data.find(name); known != library->data.end()) {
        return known->second.Get();
    }
    // Up to the entry in the cache a failure is simply thrown and not remembered, so the next
    // request reads the files again. After that, Finish keeps the failure.
    const ContentNode fields = ReadDataFile(library->files, name);
    const ContentNode* className = fields.Find("class");
    const ClassInfo* type = className ? library->classes.Find(className->text) : nullptr;
    std::unique_ptr<Tracked> made = type ? type->Create() : nullptr;
    if (!As<DataAsset>(made.get())) {
        throw ContentError((className ? *className : fields).where,
                           "`class:` must name a registered data asset class");
    }
    Cached<DataAsset>& entry = library->data[std::string(name)];
    entry.value.reset(As<DataAsset>(made.release()));
    entry.value->assetName = name;
    return entry.Finish([&] {
        std::vector<std::string> mistakes;
        // The empty surroundings mean that there is no owning object. A reference in a data asset
        // can start from a template, but not from an object nearby.
        ContentReader(mistakes, {}).ReadFields(*type, dynamic_cast<void*>(entry.value.get()), fields);
        if (!mistakes.empty()) {
            throw ContentError(std::move(mistakes));
        }
        // Runs when the fields were read without a mistake. In a circle, the asset that asked for
        // this one may still be half read at this point, so OnLoaded must not count on the
        // contents of what it refers to.
        entry.value->OnLoaded();
    });
}

Asset& Content::LoadAsset(std::string_view name, AssetKind kind) {
    // The folder of the kind is part of the cache key, so equal names of two kinds do not meet.
    const std::string path = Format("{0}/{1}", kind.folder, name);
    if (const auto known = library->assets.find(path); known != library->assets.end()) {
        return *known->second;
    }
    const std::string bytes = library->files.Read(path);
    std::unique_ptr<Asset> asset;
    try {
        asset = kind.load(bytes);
    } catch (const std::exception& error) {
        // A file that is there but cannot be decoded counts as missing too. LoadAssetOrNone can
        // then leave it out, and the reader reports it where its name was written.
        throw MissingContent(Format("'{0}' cannot be read: {1}", path, error.what()));
    }
    asset->assetName = name;
    return *library->assets.emplace(path, std::move(asset)).first->second;
}

Asset* Content::LoadAssetOrNone(std::string_view name, AssetKind kind) {
    std::string path = Format("{0}/{1}", kind.folder, name);
    // Asked before loading, so that a bad file is tried once and warned about once.
    if (library->unreadable.contains(path)) {
        return nullptr;
    }
    try {
        return &LoadAsset(name, kind);
    } catch (const MissingContent& error) {
        Log::Warning(Format("{0}. It is left out, and the app goes on without it.", error.what()));
        library->unreadable.insert(std::move(path));
        return nullptr;
    }
}

std::optional<std::string> Content::Text(std::string_view name) const {
    return ReadFile(Format("text/{0}.txt", name));
}

std::optional<std::string> Content::ReadFile(std::string_view path) const {
    return library->files.TryRead(path);
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) const {
    return library->files.List(folder, extension);
}

LoadedScene Content::LoadScene(std::string_view name) {
    // Looking through the list first lets the error name the scenes that do exist.
    if (const std::vector<std::string> known = List("scenes", ".yaml");
        std::ranges::count(known, name) == 0) {
        throw MissingContent(
            Format("There is no scene '{0}'. The scenes are: {1}.", name, Join(known, ", ")));
    }
    const Blueprint& top = library->blueprints.Get(Format("scenes/{0}", name));
    const ContentNode* orientation = top.properties.Find("orientation");
    if (orientation && orientation->text != "portrait" && orientation->text != "landscape") {
        throw ContentError(orientation->where, "the orientation is portrait or landscape");
    }
    ObjectBuilder builder(library->classes, top, ObjectBuilder::Purpose::scene);
    // The objects are made before any field is read, so that a reference can point to an object
    // further down in the file.
    LoadedScene scene{builder.CreateObjects(), orientation && orientation->text == "landscape"};
    builder.ReadFields();
    return scene;
}

std::vector<std::string> Content::CheckAll() {
    library->checking = true;
    std::vector<std::string> mistakes;
    const auto checkEach = [&](std::string_view folder, const std::function<void(const std::string&)>& load) {
        for (const std::string& name : List(folder, ".yaml")) {
            // Caught for each name, so one bad file does not hide the mistakes in the others.
            try {
                load(name);
            } catch (const ContentError& error) {
                std::ranges::copy(error.Mistakes(), std::back_inserter(mistakes));
            }
        }
    };
    const auto checkObject = [&](const std::string& name) {
        ObjectBuilder builder(library->classes, library->blueprints.Get(name), ObjectBuilder::Purpose::check);
        // Keeps the objects alive while ReadFields fills them; they are dropped at the end of the
        // check.
        const auto objects = builder.CreateObjects();
        builder.ReadFields();
    };
    checkEach("data", [&](const std::string& name) { LoadData(name); });
    checkEach("templates", checkObject);
    checkEach("ui", [&](const std::string& name) { checkObject("ui/" + name); });
    checkEach("scenes", [&](const std::string& name) { (void)LoadScene(name); });
    library->checking = false;
    // A mistake in a shared file comes back from each user of it. Passing the list through
    // ContentError removes the repeats, and the result is copied before the temporary goes.
    return ContentError(std::move(mistakes)).Mistakes();
}

bool Content::IsChecking() const {
    return library->checking;
}

const ClassRegistry& Content::Classes() const {
    return library->classes;
}

} // namespace Engine
