/*
 * Pairs a texture with the region of it that shows and with its nine-slice border. The borders are
 * read from one file when the first sprite with a texture is made, and looked up by asset name
 * from then on.
 */
#include "engine/ui/drawing/Sprite.h"

#include "engine/content/Content.h"
#include "engine/core/AppStatic.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

using Borders = OrderedMap<std::string, Insets>;

Borders ReadBorders() {
    constexpr std::string_view File = "borders.yaml";
    Borders borders;
    std::vector<std::string> mistakes;
    ContentReader reader(mistakes, {});
    Codec<Borders>::Read(borders, ContentNode::Parse(Content::Current().ReadFile(File).value_or(""), File),
                         reader);
    return mistakes.empty() ? borders : throw ContentError(std::move(mistakes));
}

Insets BorderOf(const Texture& texture) {
    static AppStatic<std::optional<Borders>> borders;
    std::optional<Borders>& read = *borders;
    // If reading throws, this stays empty and the next sprite tries again.
    if (!read) {
        read = ReadBorders();
    }
    const Insets* border = read->Find(texture.AssetName());
    return border ? *border : Insets();
}

} // namespace

Sprite::Sprite(Texture* texture) : texture(texture), border(texture ? BorderOf(*texture) : Insets()) {}

// The region is in fractions of the whole texture, so cuts can be cut again. In a texture 200
// wide, 100 pixels from x = 50 become 0.25 and 0.5. The part has no border.
Sprite Sprite::Cut(Rect pixels) const {
    Sprite part;
    if (texture) {
        const Vector2 corner = region.Min() + pixels.Min() / texture->Size();
        const Vector2 extent = pixels.Size() / texture->Size();
        part.texture = texture;
        part.region = {corner.x, corner.y, extent.x, extent.y};
    }
    return part;
}

Vector2 Sprite::Size() const {
    return texture ? texture->Size() * region.Size() : Vector2();
}

void ReadValue(Sprite& value, const ContentNode& node, ContentReader& reader) {
    Ref<Texture> texture;
    Codec<Ref<Texture>>::Read(texture, node, reader);
    // Converts through the constructor, which looks up the border.
    value = texture;
}

} // namespace Engine
