#pragma once

#include "engine/render/Texture.h"
#include "engine/render/device/RenderTarget.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace Engine {

/// The device's copies of textures. Their alpha is premultiplied, so that filtering leaves no dark fringes.
class TextureCache {
public:
    TextureCache();

    /// Uploads it if it is new or has changed. Null is plain white.
    void Bind(int unit, const Texture* texture, glm::bvec2 repeats = {});
    /// The surface behind a texture of the format `target`.
    [[nodiscard]] RenderTarget& TargetOf(const Texture& texture);
    void DropDestroyed();

private:
    struct Entry {
        Gl::Image image;
        std::optional<std::uint32_t> revision;
        std::optional<RenderTarget> target;
    };

    std::unordered_map<Ref<const Texture>, Entry> entries;
    std::array<Gl::Sampler, 4> samplers; ///< One bit for each axis that repeats.
    Texture white{1, 1, PixelFormat::coverage};
};

} // namespace Engine
