/*
 * Loads a typeface from memory and answers for its shaping, its glyph pictures and its metrics.
 * Load creates one set of FreeType and HarfBuzz objects that serves every later call. HarfBuzz
 * turns text into glyph ids and advances in ems, and FreeType draws such an id as coverage at a
 * given pixel size. Rasterise changes the size of the shared face and the radius of the shared
 * stroker, so two calls on one font must not overlap even though the method is const.
 */
#include "engine/ui/text/Font.h"

#include "engine/content/Content.h"
#include "engine/core/AppStatic.h"

#include <ft2build.h>
#include <hb-ot.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace Engine {

namespace {

// The release function is part of the type, so no handle has to be given one at run time. A null
// handle is never passed to it, because unique_ptr skips the call.
template <class T, auto Release> struct Releaser {
    void operator()(T* handle) const { Release(handle); }
};
template <class T, auto Release> using Handle = std::unique_ptr<T, Releaser<T, Release>>;

// FreeType counts in 64ths of a pixel, so 1.5 pixels become 96.
FT_Pos ToFixedPoint(float pixels) {
    return RoundToInt(pixels * 64);
}

/// FreeType's calls replace the glyph that they are given, and free the old one only on success.
struct OwnedGlyph {
    ~OwnedGlyph() { FT_Done_Glyph(glyph); }

    FT_Glyph glyph = nullptr;
};

// Steps through the source by pitch, since FreeType may pad its rows, and packs the result
// tightly. With a width of 5 and a pitch of 8, row 2 is read from byte 16 and lands at byte 10.
// GlyphAtlas::Store relies on the packing.
Font::Bitmap CopyBitmap(const FT_BitmapGlyphRec& drawn) {
    Font::Bitmap bitmap{{drawn.bitmap.width, drawn.bitmap.rows}, {drawn.left, drawn.top}, {}};
    for (std::ptrdiff_t row = 0; row < bitmap.size.y; ++row) {
        const std::uint8_t* start = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.size.x);
    }
    return bitmap;
}

} // namespace

// Members are destroyed in reverse order, so the stroker and the face go before the library that
// made them, and the bytes go last. Keep this order.
struct Font::Handles {
    std::string bytes; ///< Both libraries read from it for as long as they live.
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> face;
    Handle<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Handle<hb_font_t, hb_font_destroy> shaper;

    // HarfBuzz is left at its default scale, the face's own units, so its positions and FreeType's
    // design metrics share one divisor: 1024 of 2048 units is 0.5 em.
    [[nodiscard]] float ToEms(long units) const { return static_cast<float>(units) / face->units_per_EM; }
};

Font::Font() : handles(std::make_unique<Handles>()) {}

Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& bytes) {
    auto font = std::make_unique<Font>();
    Handles& made = *font->handles;
    made.bytes = bytes;

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    // The chain stops at the first failure and leaves the later pointers null.
    const bool loaded = FT_Init_FreeType(&library) == 0 && FT_Stroker_New(library, &stroker) == 0 &&
                        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(made.bytes.data()),
                                           static_cast<FT_Long>(bytes.size()), 0, &face) == 0;
    // Ownership is taken before the result is tested, so the throw below still releases whatever
    // was made.
    made.library.reset(library);
    made.face.reset(face);
    made.stroker.reset(stroker);
    if (!loaded || !FT_IS_SCALABLE(face)) {
        throw std::runtime_error("is not a TrueType or OpenType font");
    }

    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both
    // local handles may go at the end of this function.
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
        made.bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t, hb_face_destroy> shapingFace(hb_face_create(blob.get(), 0));
    made.shaper.reset(hb_font_create(shapingFace.get()));
    return font;
}

Font& Font::Standard(bool bold) {
    static AppStatic<std::array<Ref<Font>, 2>> weights;
    Ref<Font>& font = (*weights)[bold ? 1 : 0];
    if (!font) {
        font = &Content::Current().Load<Font>(bold ? "Play-Bold.ttf" : "Play-Regular.ttf");
    }
    return *font;
}

// Clusters are byte offsets into the text, not character counts. After a two-byte letter at the
// start, the next glyph has byte 2.
std::vector<Font::Glyph> Font::Shape(std::string_view text) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    // Left to guess, the language would come from the process locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Fills in only what is still unset, here the script, so the language and direction must be
    // set before it.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, handles->ToEms(places[i].x_advance),
                     Vector2(handles->ToEms(places[i].x_offset), handles->ToEms(places[i].y_offset))};
    }
    return glyphs;
}

Font::Bitmap Font::Rasterise(std::uint32_t glyph, float pixelsPerEm, float shift, float rim) const {
    // At 72 points to the inch a point is a pixel, so the size can be passed in pixels.
    constexpr FT_UInt PointsPerInch = 72;
    FT_Face face = handles->face.get();
    OwnedGlyph shape;
    // Light hinting sharpens horizontal strokes and leaves the advances as they were shaped.
    if (FT_Set_Char_Size(face, 0, ToFixedPoint(pixelsPerEm), PointsPerInch, PointsPerInch) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape.glyph) != 0) {
        return {};
    }
    if (rim > 0) {
        FT_Stroker_Set(handles->stroker.get(), ToFixedPoint(rim), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Only the outer border is kept, which fills to a solid, wider shape and not a hollow
        // outline.
        FT_Glyph_StrokeBorder(&shape.glyph, handles->stroker.get(), 0, 1);
    }
    FT_Vector pen{ToFixedPoint(shift), 0};
    if (FT_Glyph_To_Bitmap(&shape.glyph, FT_RENDER_MODE_NORMAL, &pen, 1) != 0) {
        return {};
    }
    // The conversion replaced the outline with a bitmap glyph, which makes this cast valid. The
    // pixels are copied out before `shape` frees it.
    return CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape.glyph));
}

float Font::LineHeight() const {
    return handles->ToEms(handles->face->height);
}

float Font::CapHeight() const {
    hb_position_t height = 0;
    hb_ot_metrics_get_position_with_fallback(handles->shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return handles->ToEms(height);
}

} // namespace Engine
