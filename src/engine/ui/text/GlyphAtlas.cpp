/*
 * Keeps one picture for each glyph key, drawn on the first request and found in a map afterwards.
 * Get has Font draw the bitmap, Store copies it to a page and works out its texture region and its
 * place around the pen, and Allocate finds the room. Room is not given back singly: Trim drops
 * entries and pages together, since entries point at pages.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/core/AppStatic.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr int PageSide = 1024;
constexpr std::size_t MaxPages = 6;
constexpr int Margin = 1; ///< Clear pixels around a glyph, for filtering when it is scaled or turned.

} // namespace

GlyphAtlas& GlyphAtlas::Current() {
    static AppStatic<GlyphAtlas> atlas;
    return *atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(const Key& key) {
    if (const auto known = entries.find(key); known != entries.end()) {
        return known->second;
    }
    // Back from quarters to pixels: a size of 50 is drawn at 12.5 pixels per em.
    const Vector3 pixels = Vector3(key.size, key.shift, key.rim) / float{Key::Steps};
    return entries[key] =
               Store(Font::Standard(key.bold).Rasterise(key.glyph, pixels[0], pixels[1], pixels[2]));
}

void GlyphAtlas::Trim() {
    if (pages.size() > MaxPages) {
        *this = {};
    }
}

GlyphAtlas::Entry GlyphAtlas::Store(const Font::Bitmap& bitmap) {
    const glm::ivec2 size = bitmap.size + 2 * Margin;
    // Get stores this empty entry too, so a blank glyph is not drawn again.
    if (bitmap.coverage.empty() || size.x > PageSide || size.y > PageSide) {
        return {};
    }
    const glm::ivec2 corner = Allocate(size);
    const std::span<std::uint8_t> page = pages.back()->EditPixels();
    for (std::ptrdiff_t row = 0; row < bitmap.size.y; ++row) {
        // Turns the picture over, as page rows count upwards: with ten rows at corner 0, the top
        // row lands on page row 10 and the last on 1.
        const std::ptrdiff_t pageRow = corner.y + Margin + bitmap.size.y - 1 - row;
        std::copy_n(bitmap.coverage.begin() + row * bitmap.size.x, bitmap.size.x,
                    page.begin() + pageRow * PageSide + corner.x + Margin);
    }
    const Vector4 region = Vector4(corner, size) / float{PageSide};
    const Vector4 pixels(bitmap.corner.x - Margin, bitmap.corner.y - bitmap.size.y - Margin, size);
    return {pages.back().get(),
            {region.x, region.y, region.z, region.w},
            {pixels.x, pixels.y, pixels.z, pixels.w}};
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
    if (cursor.x + size.x > PageSide) {
        cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    }
    if (pages.empty() || cursor.y + size.y > PageSide) {
        pages.push_back(std::make_unique<Texture>(PageSide, PageSide, PixelFormat::coverage));
        cursor = {};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

} // namespace Engine
