#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

/// One weight of a typeface. Lengths are in ems, so that one shaping serves every size.
class Font final : public Asset {
public:
    static constexpr std::string_view Folder = "fonts";
    [[nodiscard]] static std::unique_ptr<Font> Load(const std::string& bytes);
    /// The interface's typeface.
    [[nodiscard]] static Font& Standard(bool bold);

    struct Glyph {
        std::uint32_t id = 0;
        std::size_t byte = 0; ///< Where its character begins in the text.
        float advance = 0;
        Vector2 offset;
    };
    struct Bitmap {
        glm::ivec2 size;
        glm::ivec2 corner;                  ///< Its upper left, in pixels from the pen with y up.
        std::vector<std::uint8_t> coverage; ///< The top row first.
    };

    Font();
    ~Font() override;

    /// Bytes that are not UTF-8 each give the replacement character.
    [[nodiscard]] std::vector<Glyph> Shape(std::string_view text) const;
    /// `shift` is the pen's fraction of a pixel to the right; `rim` widens the shape by that many pixels.
    [[nodiscard]] Bitmap Rasterise(std::uint32_t glyph, float pixelsPerEm, float shift, float rim) const;

    [[nodiscard]] float LineHeight() const;
    [[nodiscard]] float CapHeight() const;

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
};

} // namespace Engine
