#pragma once

#include "engine/content/ContentReader.h"

#include <optional>

namespace Engine {

class ClassRegistry;

/// A scene that is loaded whole, with every field and reference resolved, and not yet started.
struct LoadedScene {
    std::vector<std::unique_ptr<SceneObject>> roots;
    bool landscape = false;
};

/// Templates, data, file assets and texts by name (docs/content.md). Each is loaded at first use and kept
/// while the app runs. No name can leave the content folders. Loading throws ContentError.
class Content {
public:
    [[nodiscard]] static Content& Current();

    /// A file in an earlier folder hides one of the same name in a later folder.
    Content(const std::vector<std::string>& folders, const ClassRegistry& classes);
    ~Content();

    /// "units/Soldier" is templates/units/Soldier.yaml; a name that begins with "ui/" is under ui/.
    [[nodiscard]] SceneObject& Template(std::string_view name);
    /// Every template in and below a folder, by name; none when there is no such folder.
    [[nodiscard]] std::vector<SceneObject*> Templates(std::string_view folder);

    /// A data asset ("resources/Ore" is data/resources/Ore.yaml) or a file asset ("icons/coin.png").
    template <class T> [[nodiscard]] T& Load(std::string_view name) {
        Asset* asset = nullptr;
        if constexpr (std::is_base_of_v<DataAsset, T>) {
            asset = &LoadData(name);
        } else {
            asset = &LoadAsset(name, AssetKind::Of<T>());
        }
        T* typed = As<T>(asset);
        return typed ? *typed : throw ContentError({std::string(name) + ": is no " + TypeName<T>()});
    }

    /// A text resource: "Localization/English" is text/Localization/English.txt. None when it is missing.
    [[nodiscard]] std::optional<std::string> Text(std::string_view name) const;
    /// The bytes of any file, by its whole path under a content folder. None when it is missing.
    [[nodiscard]] std::optional<std::string> ReadFile(std::string_view path) const;
    /// The sorted paths, from `folder` on and without the extension, of the files in and below it.
    [[nodiscard]] std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    [[nodiscard]] LoadedScene LoadScene(std::string_view name);
    /// Loads every scene, template and data asset and answers all mistakes, each once.
    [[nodiscard]] std::vector<std::string> CheckAll();
    /// While CheckAll runs, an asset that the app could do without is a mistake all the same.
    [[nodiscard]] bool IsChecking() const;

    [[nodiscard]] const ClassRegistry& Classes() const;

private:
    friend class ContentReader;
    struct Library;

    DataAsset& LoadData(std::string_view name);
    Asset& LoadAsset(std::string_view name, AssetKind kind);
    /// Null, with one warning for each file, when it cannot be read.
    Asset* LoadAssetOrNone(std::string_view name, AssetKind kind);
    void LoadLayerNames() const;

    std::unique_ptr<Library> library;
};

} // namespace Engine
