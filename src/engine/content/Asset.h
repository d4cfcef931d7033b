#pragma once

#include "engine/scene/Ref.h"

#include <string>

namespace Engine {

template <class T> class Class;

/// Something loaded once by name, shared, and compared by identity. It lives as long as the app.
///
/// An asset that is a file of its own format (a picture, a sound) declares where such files are and how to
/// read one. `Load` throws a std::exception that says what is wrong; the caller adds the file's name.
///
///     static constexpr std::string_view Folder = "pictures";
///     static std::unique_ptr<Texture> Load(const std::string& bytes);
class Asset : public virtual Tracked {
public:
    /// A file asset whose class sets it true is one that the app can go on without: where it cannot be read,
    /// the content is loaded as though it named none.
    static constexpr bool MayBeMissing = false;

    /// As content writes it: "icons/coin.png", "resources/Ore". Empty for one made at run time.
    [[nodiscard]] const std::string& AssetName() const { return assetName; }

private:
    friend class Content;

    std::string assetName;
};

/// An asset written in YAML under data/: `class:` names its registered class, the other keys are its fields.
class DataAsset : public Asset {
public:
    static void Describe(Class<DataAsset>& /*type*/) {}

protected:
    /// Its fields are read. Those of assets that it refers to in a circle may not be yet.
    virtual void OnLoaded() {}

private:
    friend class Content;
};

} // namespace Engine
