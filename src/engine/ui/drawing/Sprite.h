#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class Texture;

/// What an Image shows: a texture or a part of one. A small value that is copied freely; a texture converts
/// to it. In content it is a picture's name, and its nine-slice border comes from content/borders.yaml.
class Sprite {
public:
    Sprite() = default;
    Sprite(Texture* texture);
    Sprite(const Ref<Texture>& texture) : Sprite(texture.Get()) {}

    /// A part of this sprite, in pixels from its lower left corner.
    [[nodiscard]] Sprite Cut(Rect pixels) const;

    [[nodiscard]] Texture* GetTexture() const { return texture; }
    /// In pixels.
    [[nodiscard]] Vector2 Size() const;
    /// In fractions of the texture, from its lower left corner.
    [[nodiscard]] Rect Region() const { return region; }
    /// In pixels: the frame that keeps its size while the middle stretches.
    [[nodiscard]] Insets Border() const { return border; }

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;

private:
    Ref<Texture> texture;
    Rect region{0, 0, 1, 1};
    Insets border;
};
void ReadValue(Sprite& value, const ContentNode& node, ContentReader& reader);

} // namespace Engine
