#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

#include <map>

namespace Engine {

/// The pictures of glyphs, each made at the pixel size at which it is drawn, on a few shared textures.
class GlyphAtlas {
public:
    /// Lengths are in quarters of a pixel.
    struct Key {
        static constexpr int Steps = 4;

        bool bold = false;
        std::uint32_t glyph = 0;
        int size = 0;
        int shift = 0;
        int rim = 0;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        const Texture* page = nullptr; ///< Null for a glyph without ink.
        Rect region;
        Rect pixels; ///< From the pen.
    };

    [[nodiscard]] static GlyphAtlas& Current();

    [[nodiscard]] const Entry& Get(const Key& key);
    /// Starts afresh if it has grown large. Not while a draw list refers to its pages.
    void Trim();

private:
    [[nodiscard]] Entry Store(const Font::Bitmap& bitmap);
    [[nodiscard]] glm::ivec2 Allocate(glm::ivec2 size);

    std::map<Key, Entry> entries;
    std::vector<std::unique_ptr<Texture>> pages;
    glm::ivec2 cursor; ///< On the last page, which fills shelf by shelf.
    int shelfHeight = 0;
};

} // namespace Engine
