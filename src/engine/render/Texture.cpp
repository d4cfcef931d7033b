/*
 * Turns picture files into pixels in memory and back. Pixels are kept with the bottom row first
 * while files start at the top, so loading and saving both pass through one flipping copy. The
 * constructor checks the size for every texture, loaded or made. EditPixels raises the revision
 * when it hands out the pixels, so a later write through a span that was kept goes uncounted.
 */
#include "engine/render/Texture.h"

#include "engine/core/Format.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>

namespace Engine {

namespace {

std::size_t BytesPerPixel(PixelFormat format) {
    // A target has 0 bytes a pixel, so its pixel list stays empty; Pixel and SavePng refuse it for
    // that.
    return format == PixelFormat::rgba ? 4 : (format == PixelFormat::coverage ? 1 : 0);
}

/// Files store the top row first.
void CopyUpsideDown(const std::uint8_t* from, std::span<std::uint8_t> to, int rows) {
    const std::size_t rowBytes = to.size() / static_cast<std::size_t>(rows);
    // Fills `to` from its end: with two rows of 4 bytes, the first source row lands in bytes 4 to
    // 7 and the second in 0 to 3. An empty picture copies nothing.
    for (std::size_t end = to.size(); end > 0; end -= rowBytes, from += rowBytes) {
        std::copy_n(from, rowBytes, &to[end - rowBytes]);
    }
}

} // namespace

std::unique_ptr<Texture> Texture::Load(const std::string& bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // The header first, so that an absurd size is refused before anything is allocated for it.
    if (stbi_info_from_memory(data, length, &width, &height, nullptr) != 0) {
        // The constructor throws std::invalid_argument for a side out of range, so that error
        // differs from the one for a damaged file.
        auto texture = std::make_unique<Texture>(width, height);
        // Four channels are asked for whatever the file holds, to match the rgba layout of the
        // texture.
        const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
            stbi_load_from_memory(data, length, &width, &height, nullptr, STBI_rgb_alpha), stbi_image_free);
        if (decoded) {
            CopyUpsideDown(decoded.get(), texture->pixels, height);
            return texture;
        }
    }
    throw std::runtime_error("the picture is damaged, or is no PNG or JPEG file");
}

Texture::Texture(int width, int height, PixelFormat format) : width(width), height(height), format(format) {
    if (std::min(width, height) < 1 || std::max(width, height) > MaxSide) {
        throw std::invalid_argument(
            Engine::Format("a picture of {0} x {1} pixels; a side must be 1 to {2}", width, height, MaxSide));
    }
    pixels.resize(static_cast<std::size_t>(width * height) * BytesPerPixel(format));
}

std::span<std::uint8_t> Texture::EditPixels() {
    ++revision;
    return pixels;
}

Color Texture::Pixel(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height || pixels.empty()) {
        throw std::out_of_range(Engine::Format("The texture has no pixel at {0}, {1}", x, y));
    }
    const std::uint8_t* pixel = &pixels[static_cast<std::size_t>(y * width + x) * BytesPerPixel(format)];
    const auto channel = [pixel](int index) { return static_cast<float>(pixel[index]) / 255; };
    return format == PixelFormat::rgba ? Color{channel(0), channel(1), channel(2), channel(3)}
                                       : Color::White.WithAlpha(channel(0));
}

std::vector<std::uint8_t> Texture::PixelsFromTop() const {
    std::vector<std::uint8_t> topFirst(pixels.size());
    CopyUpsideDown(pixels.data(), topFirst, height);
    return topFirst;
}

void Texture::SavePng(const std::string& path) const {
    const std::vector<std::uint8_t> topFirst = PixelsFromTop();
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* data, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
    };
    const int channels = static_cast<int>(BytesPerPixel(format));
    // The order counts: a target is refused before the encoder runs, and the flush comes last. It
    // also reports a file that never opened, since the stream stays failed.
    if (channels == 0 ||
        stbi_write_png_to_func(write, &file, width, height, channels, topFirst.data(), 0) == 0 ||
        !file.flush()) {
        throw std::runtime_error(Engine::Format("cannot write the picture {0}", path));
    }
}

} // namespace Engine
