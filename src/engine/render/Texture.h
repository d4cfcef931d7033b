#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

enum class PixelFormat {
    rgba,     ///< Four bytes: sRGB, and straight alpha.
    coverage, ///< One byte: the alpha of white, as for glyphs.
    target,   ///< None: a camera draws it on the graphics device.
};

/// A picture. Its rows, and its texture coordinates, run from the bottom left. It needs no graphics device:
/// the renderer uploads it when it is first drawn, and again after it has changed.
class Texture final : public Asset {
public:
    static constexpr std::string_view Folder = "pictures";
    static constexpr int MaxSide = 4096; ///< What the phones that we support can hold.

    /// Reads a PNG or JPEG file.
    [[nodiscard]] static std::unique_ptr<Texture> Load(const std::string& bytes);
    /// A white disc that fades towards its edge.
    [[nodiscard]] static Texture& SoftDot();

    /// Transparent. Throws std::invalid_argument for a side outside 1..MaxSide.
    Texture(int width, int height, PixelFormat format = PixelFormat::rgba);

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] Vector2 Size() const { return {width, height}; }
    [[nodiscard]] PixelFormat Format() const { return format; }

    [[nodiscard]] std::span<const std::uint8_t> Pixels() const { return pixels; }
    /// A copy with the top row first, as files and the desktop want it.
    [[nodiscard]] std::vector<std::uint8_t> PixelsFromTop() const;
    /// The pixels, to be changed before the next drawing.
    [[nodiscard]] std::span<std::uint8_t> EditPixels();
    /// Counts the calls of EditPixels.
    [[nodiscard]] std::uint32_t Revision() const { return revision; }
    /// Throws std::out_of_range.
    [[nodiscard]] Color Pixel(int x, int y) const;

    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::string& path) const;

private:
    int width;
    int height;
    PixelFormat format;
    std::uint32_t revision = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace Engine
