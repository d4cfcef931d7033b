/*
 * Draws a DrawList in one go: its vertices and indices are uploaded once, then each batch sets its
 * own texture, scissor and switches and draws its range of indices. Batches go in list order and
 * write no depth, so a later one covers an earlier one. Culling, blending, the depth mask and the
 * depth test are left as the last batch had them, so whatever draws next must set its own.
 */
#include "engine/render/device/ListPass.h"

namespace Engine {

namespace {

// Colours leave multiplied by their alpha: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5). Additive
// ones get alpha 0, so that a premultiplied blend adds them without dimming what is behind.
constexpr std::string_view ListVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform mat4 viewProjection;
uniform bool additive;
out vec2 uv;
out vec4 color;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    uv = vertexUv;
    vec4 straight = clamp(vertexColor, 0.0, 1.0);
    color = vec4(straight.rgb * straight.a, additive ? 0.0 : straight.a);
})";

constexpr std::string_view ListFragmentShader = R"(
uniform sampler2D picture;
uniform bool silhouette;
in vec2 uv;
in vec4 color;
out vec4 result;

// Leans towards the larger mipmap, which keeps icons crisp on screens below the reference size.
const float Sharpening = -0.5;

void main() {
    vec4 texel = texture(picture, uv, Sharpening);
    result = color * (silhouette ? texel.aaaa : texel);
})";

// Rectangles that do not meet give a negative size, which SetRect turns into 0, so nothing is
// drawn.
Rect Intersection(Rect a, Rect b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    const Vector2 size = glm::min(a.Max(), b.Max()) - min;
    return {min.x, min.y, size.x, size.y};
}

} // namespace

ListPass::ListPass(TextureCache& textures)
    : textures(textures), program(ListVertexShader, ListFragmentShader) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    Gl::Attribute<DrawVertex>(0, 3, offsetof(DrawVertex, position));
    Gl::Attribute<DrawVertex>(1, 2, offsetof(DrawVertex, uv));
    Gl::Attribute<DrawVertex>(2, 4, offsetof(DrawVertex, color));
}

DrawnCount ListPass::Draw(const DrawList& list, const Matrix4& viewProjection, Rect view) {
    if (list.Batches().empty()) {
        return {};
    }
    program.Use();
    Gl::Set(viewProjectionUniform, viewProjection);
    // Bound before the uploads, because the index buffer's binding belongs to the vertex array.
    glBindVertexArray(layout);
    Gl::Upload(GL_ARRAY_BUFFER, vertices, list.Vertices(), GL_STREAM_DRAW);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, list.Indices(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (const auto& [style, firstIndex, indexCount] : list.Batches()) {
        textures.Bind(0, style.texture);
        Gl::SetRect(glScissor, Intersection(view, style.clip.value_or(view)));
        Gl::Switch(GL_DEPTH_TEST, style.behindModels);
        Gl::Set(additiveUniform, style.additive);
        Gl::Set(silhouetteUniform, style.silhouette);
        // The offset is in bytes: a batch from index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       Gl::Offset(firstIndex * sizeof(std::uint32_t)));
    }
    return {static_cast<int>(list.Batches().size()), static_cast<std::int64_t>(list.Vertices().size())};
}

} // namespace Engine
