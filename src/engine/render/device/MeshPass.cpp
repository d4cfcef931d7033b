/*
 * Draws batches of mesh instances with two variants of one program, one for flat colours and one
 * for blended ones. A draw first gives both programs the camera, light and fog, then uploads the
 * node matrices and instances of the whole picture, and then goes through the batches. Each batch
 * finds or builds its model's buffers, selects a program, sets its material and issues one
 * instanced call. The program in use is tracked in a member, which the material step relies on for
 * its uniform locations, so a program must be selected before a material is set.
 */
#include "engine/render/device/MeshPass.h"

#include "engine/render/FogOfWar.h"
#include "engine/render/MeshLayout.h"
#include "engine/render/Sun.h"

namespace Engine {

namespace {

enum Unit { PictureUnit, FogUnit, NodeUnit };
// The vertex shader divides the image's width by 3 to get this number back, so the texels for each
// node must agree with it. Node 300 lies in row 1, from texel 44 * 3 = 132.
constexpr int NodesPerRow = 256;
constexpr int TexelsPerNode = 3;

// A faceted mesh's triangles take their colour from their last corner; the corners of the others blend.
constexpr std::string_view FacetedShading = R"(#define SHADING flat
)";
// Here the macro expands to nothing, which leaves the interpolation at its smooth default.
constexpr std::string_view BlendedShading = R"(#define SHADING
)";

// The three texels of a node are the rows of its matrix, hence the vector on the left in the
// products. Normals go through the cofactors, which keep them perpendicular under uneven scaling;
// a negative determinant would turn them inwards, so the sign is flipped back. The colour leaves
// premultiplied, and an additive one leaves with alpha 0, so that blending keeps all of what lies
// behind it.
constexpr std::string_view MeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in float node;
layout(location = 5) in vec4 instanceColor;
layout(location = 6) in float firstNode;
uniform highp sampler2D nodes;
uniform mat4 viewProjection;
uniform vec3 towardsSun;
uniform vec4 sunLight, skyLight, groundLight;
uniform vec4 fogArea;
uniform vec2 tiling; // Repeats for each world unit; 0 for the mesh's own coordinate.
uniform bool lit, additive;
SHADING out vec4 color;
out vec2 uv, fogUv;

mat3x4 NodeMatrix() {
    int perRow = textureSize(nodes, 0).x / 3;
    int index = int(firstNode + node);
    ivec2 at = ivec2(index % perRow * 3, index / perRow);
    return mat3x4(texelFetch(nodes, at, 0), texelFetch(nodes, at + ivec2(1, 0), 0),
                  texelFetch(nodes, at + ivec2(2, 0), 0));
}

// Light adds up linearly; the result scales an sRGB colour.
vec3 Light(mat3 rows) {
    mat3 cofactors = mat3(cross(rows[1], rows[2]), cross(rows[2], rows[0]), cross(rows[0], rows[1]));
    vec3 facing = normalize(normal * cofactors) * (dot(rows[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
    vec4 light = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) + sunLight * max(dot(facing, towardsSun), 0.0);
    return pow(light.rgb, vec3(1.0 / 2.2));
}

void main() {
    mat3x4 toWorld = NodeMatrix();
    vec3 world = vec4(position, 1.0) * toWorld;
    gl_Position = viewProjection * vec4(world, 1.0);
    uv = mix(vertexUv, world.xz * tiling, notEqual(tiling, vec2(0.0)));
    fogUv = (world.xz - fogArea.xy) / fogArea.zw;
    vec4 straight = vertexColor * instanceColor;
    float alpha = min(straight.a, 1.0);
    color = vec4(straight.rgb * (lit ? Light(mat3(toWorld)) : vec3(1.0)) * alpha, additive ? 0.0 : alpha);
})";

// The fog's colour is scaled by the fragment's alpha because the colours are premultiplied. An
// additive fragment, with alpha 0, thus fades to nothing in the fog instead of adding the fog's
// colour.
constexpr std::string_view MeshFragmentShader = R"(
uniform sampler2D picture, fog;
uniform vec4 fogColor;
uniform bool textured;
SHADING in vec4 color;
in vec2 uv, fogUv;
out vec4 result;

void main() {
    result = color;
    if (textured) {
        result *= texture(picture, uv);
    }
    if (fogColor.a > 0.0) {
        result.rgb = mix(result.rgb, fogColor.rgb * result.a, textureLod(fog, fogUv, 0.0).r * fogColor.a);
    }
})";

} // namespace

// Joins the layouts of all slots into one pair of buffers, so that a model needs a single vertex
// array; a slot is then a range of the indices.
MeshPass::Geometry::Geometry(const Model& model) {
    using Vertex = Model::Vertex;
    std::vector<Vertex> allVertices;
    std::vector<std::uint32_t> allIndices;
    for (const Model::Slot& slot : model.Slots()) {
        const MeshLayout laid = MeshLayout::Of(model.Vertices(), slot.indices);
        // Indices count from the start of their own slot. If 100 vertices came before it, index 5
        // becomes 105.
        const auto first = static_cast<std::uint32_t>(allVertices.size());
        slots.push_back({.firstIndex = allIndices.size(),
                         .indexCount = laid.indices.size(),
                         .vertices = laid.ShadedVertices(),
                         .faceted = laid.faceted});
        allVertices.insert(allVertices.end(), laid.vertices.begin(), laid.vertices.end());
        for (const std::uint32_t index : laid.indices) {
            allIndices.push_back(first + index);
        }
    }
    // The vertex array records the element buffer that is bound while it is, so it must be bound
    // before the indices are uploaded.
    glBindVertexArray(layout);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, allIndices, GL_STATIC_DRAW);
    Gl::Upload(GL_ARRAY_BUFFER, vertices, allVertices, GL_STATIC_DRAW);
    Gl::Attribute<Vertex>(0, 3, offsetof(Vertex, position));
    Gl::Attribute<Vertex>(1, 3, offsetof(Vertex, normal));
    Gl::Attribute<Vertex>(2, 2, offsetof(Vertex, uv));
    Gl::Attribute<Vertex>(3, 4, offsetof(Vertex, color));
    Gl::Attribute<Vertex>(4, 1, offsetof(Vertex, node));
    // Colour and first node advance once for each instance, not for each vertex. DrawBatch points
    // them at the data, since that place differs from batch to batch.
    glVertexAttribDivisor(5, 1);
    glVertexAttribDivisor(6, 1);
}

MeshPass::Shading::Shading(std::string_view definition)
    : program(std::string(definition) + std::string(MeshVertexShader),
              std::string(definition) + std::string(MeshFragmentShader)) {
    // Uniforms are set on the program in use, and it keeps them, so the texture units need setting
    // only once.
    program.Use();
    Gl::Set(program.Find("picture"), PictureUnit);
    Gl::Set(program.Find("fog"), FogUnit);
    Gl::Set(program.Find("nodes"), NodeUnit);
}

MeshPass::MeshPass(TextureCache& textures)
    : textures(textures), faceted(FacetedShading), blended(BlendedShading) {
    glBindTexture(GL_TEXTURE_2D, nodeImage);
    // The default filter expects mipmaps, which this image lacks, and 32-bit float texels are not
    // filterable in OpenGL ES 3. With any filter but nearest the texture would be incomplete and
    // the matrices unreadable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Lets what is blended lie exactly on the ground.
    glPolygonOffset(-1, -4);
}

DrawnCount MeshPass::Draw(const MeshBatches& meshes, const Matrix4& viewProjection) {
    if (meshes.Batches().empty()) {
        return {};
    }
    // The faceted program comes last and so remains the one in use, which is what inUse is set to
    // after the loop. Setting it anew for each draw matters because other passes use programs of
    // their own.
    for (const Shading* shading : {&blended, &faceted}) {
        shading->program.Use();
        Gl::Set(shading->program.Find("viewProjection"), viewProjection);
        SetLightAndFog(shading->program);
    }
    inUse = &faceted;
    UploadNodes(meshes.Nodes());
    Gl::Upload(GL_ARRAY_BUFFER, instances, meshes.Instances(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    DrawnCount drawn{.drawCalls = static_cast<int>(meshes.Batches().size())};
    for (const MeshBatches::Batch& batch : meshes.Batches()) {
        // The buffers are built when a model is first drawn, and found again by later draws.
        // Building binds another vertex array, so DrawBatch binds the one it needs afterwards.
        const Geometry& geometry = geometries.try_emplace(batch.key.model, *batch.key.model).first->second;
        const Geometry::Slot& slot = geometry.slots.at(static_cast<std::size_t>(batch.key.slot));
        Use(slot.faceted ? faceted : blended);
        SetSurface(batch.key);
        drawn.vertices += DrawBatch(batch, geometry, slot);
    }
    // The last batch may have been a blended one, which leaves the offset on for whatever is drawn
    // next.
    glDisable(GL_POLYGON_OFFSET_FILL);
    return drawn;
}

// Uploads the full rows as one block and the remainder as part of one more row. With 600 nodes, 2
// rows are full and 88 nodes, or 264 texels, go to row 2, read from node 512 on.
void MeshPass::UploadNodes(const std::vector<MeshBatches::NodeMatrix>& nodes) {
    const int fullRows = static_cast<int>(nodes.size()) / NodesPerRow;
    const int rest = static_cast<int>(nodes.size()) % NodesPerRow;
    glActiveTexture(GL_TEXTURE0 + NodeUnit);
    glBindTexture(GL_TEXTURE_2D, nodeImage);
    // Row number fullRows must exist even if nothing is left for it, so equality already calls for
    // growth. Two full rows in an image of 2 make it 5 rows high; the first draw, with 0 rows,
    // gets at least 1. New storage loses the old content, which is uploaded afresh in each draw
    // anyway.
    if (fullRows >= nodeRows) {
        nodeRows = 2 * fullRows + 1;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, NodesPerRow * TexelsPerNode, nodeRows, 0, GL_RGBA,
                     GL_FLOAT, nullptr);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, NodesPerRow * TexelsPerNode, fullRows, GL_RGBA, GL_FLOAT,
                    nodes.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fullRows, rest * TexelsPerNode, 1, GL_RGBA, GL_FLOAT,
                    nodes.data() + (std::ssize(nodes) - rest));
}

void MeshPass::Use(const Shading& shading) {
    if (inUse != &shading) {
        inUse = &shading;
        shading.program.Use();
    }
}

// Expects the program to be in use already.
void MeshPass::SetLightAndFog(const Gl::Program& program) {
    const Daylight light = Sun::Light();
    Gl::Set(program.Find("towardsSun"), -Normalized(light.direction));
    Gl::Set(program.Find("sunLight"), light.sun);
    Gl::Set(program.Find("skyLight"), light.sky);
    Gl::Set(program.Find("groundLight"), light.ground);

    const FogOfWar* fog = FogOfWar::Current();
    // Without fog, the area of 1 x 1 keeps the shader from dividing by zero, and the clear colour
    // makes it skip the fog.
    const Rect area = fog ? fog->Area() : Rect{0, 0, 1, 1};
    Gl::Set(program.Find("fogArea"), Vector4(area.Min(), area.Size()));
    Gl::Set(program.Find("fogColor"), fog ? fog->GetColor() : Color::Clear);
    textures.Bind(FogUnit, fog ? &fog->Densities() : nullptr);
}

void MeshPass::SetSurface(const MeshBatches::Key& key) {
    const Material& material = *key.material;
    const glm::bvec2 tiled = glm::notEqual(material.TileSize(), Vector2());
    textures.Bind(PictureUnit, material.MainTexture(), tiled);
    // An axis with tile size 0 divides to infinity, but the mix picks whole components, so that
    // axis gets 0 and keeps the mesh's coordinate. A tile size of (4, 0) gives (0.25, 0).
    Gl::Set(inUse->tiling, glm::mix(Vector2(), 1.0F / material.TileSize(), tiled));
    Gl::Set(inUse->textured, material.MainTexture() != nullptr);
    Gl::Set(inUse->lit, material.IsLit());
    Gl::Set(inUse->additive, material.GetBlend() == Blend::additive);
    Gl::Switch(GL_BLEND, key.blended);
    Gl::Switch(GL_POLYGON_OFFSET_FILL, key.blended);
    // Blended surfaces are still tested against the depth, but do not write it, so they cannot
    // hide what is drawn behind them later.
    glDepthMask(key.blended ? GL_FALSE : GL_TRUE);
    // Mirroring reverses the winding of the triangles; without the switch, culling would remove
    // their front sides.
    glFrontFace(key.mirrored ? GL_CW : GL_CCW);
}

std::int64_t MeshPass::DrawBatch(const MeshBatches::Batch& batch, const Geometry& geometry,
                                 const Geometry::Slot& slot) {
    using Instance = MeshBatches::Instance;
    glBindVertexArray(geometry.layout);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // The draw call has no parameter for a first instance, so the attributes themselves are moved
    // to where the batch starts.
    const std::size_t start = batch.firstInstance * sizeof(Instance);
    Gl::Attribute<Instance>(5, 4, start + offsetof(Instance, color));
    Gl::Attribute<Instance>(6, 1, start + offsetof(Instance, firstNode));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(slot.indexCount), GL_UNSIGNED_INT,
                            Gl::Offset(slot.firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(batch.instanceCount));
    // A slot that shades 24 vertices, drawn 10 times, counts as 240.
    return static_cast<std::int64_t>(slot.vertices * batch.instanceCount);
}

} // namespace Engine
