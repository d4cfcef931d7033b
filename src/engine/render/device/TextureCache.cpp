/*
 * Keeps one device image for each texture and brings it up to date when it is bound. An entry
 * remembers the revision it last uploaded, and a mismatch sends the pixels again, as coverage or
 * as premultiplied colours. Textures that cameras draw into skip the upload and get a render
 * target around the same image instead.
 */
#include "engine/render/device/TextureCache.h"

namespace Engine {

namespace {

void UploadCoverage(const Texture& texture) {
    // Rows of one-byte pixels are packed tightly. With the default alignment of 4, a row of 5
    // would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    // No mipmaps: these change often, and the glyphs of an atlas would bleed into each other.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // All four channels read the coverage, so 128 samples as a half-transparent white that is
    // already premultiplied.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

void UploadColors(const Texture& texture) {
    std::vector<std::uint8_t> pixels(texture.Pixels().begin(), texture.Pixels().end());
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where
            // plain division gives 100. Alpha itself stays as it is, and 255 leaves the colours
            // unchanged.
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * pixels[i + 3] + 127) / 255);
        }
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace

TextureCache::TextureCache() {
    // A single full texel of coverage reads as opaque white, so multiplying by it changes nothing.
    white.EditPixels()[0] = 255;
    for (unsigned i = 0; i < samplers.size(); ++i) {
        glSamplerParameteri(samplers[i], GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        // Bit 0 of the index repeats across and bit 1 repeats down, so sampler 3 does both; Bind
        // builds its index the same way.
        glSamplerParameteri(samplers[i], GL_TEXTURE_WRAP_S, (i & 1U) != 0 ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glSamplerParameteri(samplers[i], GL_TEXTURE_WRAP_T, (i & 2U) != 0 ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void TextureCache::Bind(int unit, const Texture* texture, glm::bvec2 repeats) {
    // A target that its camera has not drawn yet has no storage, and reads as black.
    const Texture& shown = texture ? *texture : white;
    Entry& entry = entries[&shown];
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, entry.image);
    glBindSampler(unit, samplers[(repeats.x ? 1 : 0) + (repeats.y ? 2 : 0)]);
    // A new entry has no revision, which differs from any number and so forces the first upload.
    if (shown.Format() != PixelFormat::target &&
        std::exchange(entry.revision, shown.Revision()) != shown.Revision()) {
        shown.Format() == PixelFormat::coverage ? UploadCoverage(shown) : UploadColors(shown);
    }
}

// Makes the surface on first use and returns the same one from then on.
RenderTarget& TextureCache::TargetOf(const Texture& texture) {
    Entry& entry = entries[&texture];
    return entry.target ? *entry.target
                        : entry.target.emplace(entry.image, texture.Width(), texture.Height());
}

void TextureCache::DropDestroyed() {
    std::erase_if(entries, [](const auto& entry) { return !entry.first; });
}

} // namespace Engine
