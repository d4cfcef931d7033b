#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class Blend {
    opaque,   ///< Blended all the same while its colour's alpha is below 1.
    alpha,    ///< By the alpha of its colour and its texture.
    additive, ///< It only brightens.
};

/// How a surface looks: its vertex colours times a colour times a texture. It is shared, so a change shows on
/// every renderer that uses it; MeshRenderer::SetColor changes one renderer.
class Material final : public DataAsset {
public:
    static void Describe(Class<Material>& type);

    Material() = default;
    Material(Color color, bool lit, Blend blend) : color(color), lit(lit), blend(blend) {}

    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    [[nodiscard]] Texture* MainTexture() const { return texture; }
    void SetMainTexture(Texture* value) { texture = value; }

    /// The world units after which the texture repeats along x and along z, so that neighbouring pieces of
    /// ground join up. Along an axis with 0 it is stretched once over the mesh.
    [[nodiscard]] Vector2 TileSize() const { return tileSize; }
    [[nodiscard]] bool IsLit() const { return lit; }
    [[nodiscard]] Blend GetBlend() const { return blend; }

private:
    Color color = Color::White;
    Ref<Texture> texture;
    Vector2 tileSize;
    bool lit = true;
    Blend blend = Blend::opaque;
};

} // namespace Engine
