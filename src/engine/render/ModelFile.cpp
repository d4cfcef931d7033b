// Reads a Model from a glTF binary. The library checks the file's syntax; its indices and ranges are checked
// here, since a damaged file must give an error and never a read out of bounds.

#include "engine/core/Format.h"
#include "engine/render/Model.h"

#include <tiny_gltf.h>

#include <cstring>
#include <numeric>

namespace Engine {

namespace {

// Every check in this reader ends here, as a std::runtime_error. The caller builds the message
// even when the check holds.
void Require(bool holds, std::string_view otherwise) {
    if (!holds) {
        throw std::runtime_error(Format("the model cannot be used: {0}", otherwise));
    }
}

// The sign is tested before the cast, so the -1 with which the library marks an absent reference
// throws, just as an index past the end does.
template <class T> const T& At(const std::vector<T>& list, int index) {
    Require(index >= 0 && index < std::ssize(list), "it refers to a part that it does not have");
    return list[static_cast<std::size_t>(index)];
}

// Copies the bytes, since a number in the file's data need not be aligned for its type. Normalised
// integers are divided by the largest value of their type: an unsigned byte of 51 gives 51 / 255 =
// 0.2.
template <class T> float ReadNumber(const unsigned char* bytes, bool normalised) {
    T value{};
    std::memcpy(&value, bytes, sizeof value);
    const bool scaled = normalised && std::is_integral_v<T>;
    return static_cast<float>(value) / (scaled ? static_cast<float>(std::numeric_limits<T>::max()) : 1.0F);
}

float ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
    // Infinity fails the check for finite values in ReadAccessor, so a type without a case here
    // becomes an error there.
    default: return Infinity;
    }
}

// Overwrites the leading components and leaves the rest of `otherwise`: {2, 3} over (1, 1, 1, 1)
// gives (2, 3, 1, 1). Numbers after the fourth are dropped, as they would be written past the
// vector.
Vector4 ToVector(const std::vector<double>& numbers, Vector4 otherwise) {
    std::copy_n(numbers.begin(), std::min<std::size_t>(numbers.size(), 4), &otherwise.x);
    return otherwise;
}

// Colours in glTF are linear, and those of a Vertex are sRGB. A linear 0.5 becomes about 0.735,
// and values below 0.0031308 take the straight part of the curve. Negative ones are raised to 0
// first, because pow has no result for them. Alpha is no colour and stays as it is.
Vector4 ToSrgb(Vector4 linear) {
    const Vector3 color = glm::max(Vector3(linear), 0.0F);
    const Vector3 curve = 1.055F * glm::pow(color, Vector3(1 / 2.4F)) - 0.055F;
    return {glm::mix(curve, color * 12.92F, glm::lessThan(color, Vector3(0.0031308F))), linear.a};
}

// Mirroring both the model and the axes leaves the picture, and so the order of a triangle's corners, as is.
constexpr Vector4 MirrorPoint{-1, 1, 1, 1};
// In the order x, y, z, w. Mirroring x keeps a turn about the x axis and reverses those about y
// and z.
constexpr Vector4 MirrorRotation{1, -1, -1, 1};

class ModelReader {
public:
    explicit ModelReader(const std::string& bytes) {
        tinygltf::TinyGLTF loader;
        // A model is one file: it gets no pictures, and no way to name other files.
        loader.SetImageLoader([](auto...) { return true; }, nullptr);
        loader.SetFsCallbacks({});
        std::string error;
        std::string warning;
        const bool read = loader.LoadBinaryFromMemory(&file, &error, &warning,
                                                      reinterpret_cast<const unsigned char*>(bytes.data()),
                                                      static_cast<unsigned>(bytes.size()));
        // Throwing from the constructor means that Read can only run on a file that was parsed.
        Require(read, Format("it is damaged or no glTF binary ({0})", Trim(error)));
    }

    // The order matters: primitives look up their slots by the file's material index while the
    // nodes are added, and clips need the places that AddNodes gives out. It can run only once per
    // reader, since it moves the lists into the model.
    std::unique_ptr<Model> Read() {
        for (const tinygltf::Material& material : file.materials) {
            AddSlot(material);
        }
        AddNodes();
        std::vector<AnimationClip> clips;
        clips.reserve(file.animations.size());
        for (const tinygltf::Animation& animation : file.animations) {
            clips.push_back(ReadClip(animation));
        }
        return std::make_unique<Model>(std::move(nodes), std::move(vertices), std::move(slots),
                                       std::move(clips));
    }

private:
    /// Components that the accessor lacks are 1, as alpha must be.
    [[nodiscard]] std::vector<Vector4> ReadAccessor(int index) const {
        const tinygltf::Accessor& accessor = At(file.accessors, index);
        const tinygltf::BufferView& view = At(file.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& data = At(file.buffers, view.buffer).data;
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        // The library gives negative sizes for kinds that it does not know. More than 4
        // components, such as the 9 of a 3x3 matrix, would be written past a Vector4. The
        // replacement values of a sparse accessor are not read here, so it is refused.
        Require(width > 0 && width <= 4 && size > 0 && stride > 0 && !accessor.sparse.isSparse,
                "it has data of an unsupported kind");
        // Each of these is held against the data's size on its own first, so that a huge value
        // cannot make the sum below wrap round to a small one. A count of 0 would make `count - 1`
        // wrap.
        const bool sane = accessor.count > 0 &&
                          std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= data.size();
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own bytes and not a whole stride: 3 positions of 12
        // bytes at a stride of 16 need 2 * 16 + 12 = 44 bytes.
        Require(sane && start + (accessor.count - 1) * stride + static_cast<std::size_t>(width) * size <=
                            data.size(),
                "its data is cut short");

        std::vector<Vector4> values(accessor.count, Vector4(1));
        for (std::size_t i = 0; i < values.size(); ++i) {
            for (int component = 0; component < width; ++component) {
                values[i][component] = ReadComponent(
                    &data[start + i * stride + static_cast<std::size_t>(component) * size], accessor);
            }
            // The dot product adds up all four components, and one that is infinite or NaN makes
            // the sum so too.
            Require(std::isfinite(glm::dot(values[i], Vector4(1))), "it holds something that is no number");
        }
        return values;
    }

    // An attribute that the primitive lacks becomes `count` copies of `otherwise`. One that it has
    // must be as long as the positions, because AddPrimitive reads all the lists with one index.
    [[nodiscard]] std::vector<Vector4> ReadAttribute(const tinygltf::Primitive& primitive,
                                                     const std::string& name, std::size_t count,
                                                     Vector4 otherwise) const {
        const auto found = primitive.attributes.find(name);
        std::vector<Vector4> values =
            found != primitive.attributes.end() ? ReadAccessor(found->second) : std::vector(count, otherwise);
        Require(values.size() == count, Format("{0} does not match its positions", name));
        return values;
    }

    // Slots are added in the order of the file's materials, so that a material's index is also its
    // slot's. Any alpha mode but OPAQUE is blended, MASK included.
    void AddSlot(const tinygltf::Material& material) {
        const Vector4 color = ToSrgb(ToVector(material.pbrMetallicRoughness.baseColorFactor, Vector4(1)));
        Model::Slot& slot = slots.emplace_back();
        slot.material = std::make_unique<Material>(
            Color{color.r, color.g, color.b, color.a}, !material.extensions.contains("KHR_materials_unlit"),
            material.alphaMode == "OPAQUE" ? Blend::opaque : Blend::alpha);
    }

    // Primitives without a material share one extra slot behind the file's own. With 2 materials,
    // the first such primitive finds 2 slots and adds a third; later ones find 3 and take the
    // last. The reference holds only until the next AddSlot, which may move the slots.
    Model::Slot& SlotOf(const tinygltf::Primitive& primitive) {
        if (primitive.material >= 0) {
            (void)At(file.materials, primitive.material);
            return slots[primitive.material];
        }
        if (slots.size() == file.materials.size()) {
            AddSlot({});
        }
        return slots.back();
    }

    // Walks the scene breadth first, with `due` as a queue that is never popped. Each entry adds
    // exactly one node, so its place in the queue is also its index in `nodes`, and parents come
    // before their children, as Model requires. Nodes outside the scene keep -1.
    void AddNodes() {
        placeOfNode.assign(file.nodes.size(), -1);
        std::vector<std::pair<int, int>> due; // A node of the file, and the place of its parent.
        // A file that names no default scene has -1 there and gets its first scene; one without
        // scenes throws.
        for (const int root : At(file.scenes, std::max(file.defaultScene, 0)).nodes) {
            due.emplace_back(root, -1);
        }
        for (int place = 0; place < std::ssize(due); ++place) {
            // The pair is copied, since adding children to `due` may move its elements.
            const auto [index, parent] = due[place];
            const tinygltf::Node& node = At(file.nodes, index);
            // A node that is reached twice has two parents or lies in a cycle, and a cycle would
            // make the queue grow without end.
            Require(std::exchange(placeOfNode[index], place) < 0, "its nodes do not form a tree");
            AddNode(node, parent);
            for (const int child : node.children) {
                due.emplace_back(child, place);
            }
        }
    }

    void AddNode(const tinygltf::Node& node, int parent) {
        Require(node.matrix.empty() && node.skin < 0, "export its nodes without matrices and skins");
        if (node.mesh >= 0) {
            for (const tinygltf::Primitive& primitive : At(file.meshes, node.mesh).primitives) {
                // The node itself is pushed only after its primitives, so the size of the list is
                // the index that it is about to get.
                AddPrimitive(primitive, static_cast<float>(nodes.size()));
            }
        }
        // The file gives x, y, z, w, but the quaternion's constructor takes w first.
        const Vector4 turn = ToVector(node.rotation, {0, 0, 0, 1}) * MirrorRotation;
        nodes.push_back({node.name,
                         parent,
                         {ToVector(node.translation, {}) * MirrorPoint,
                          Quaternion(turn.w, turn.x, turn.y, turn.z), ToVector(node.scale, Vector4(1))}});
    }

    void AddPrimitive(const tinygltf::Primitive& primitive, float node) {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.attributes.contains("POSITION"),
                "it has a mesh that is not made of triangles");
        const std::vector<Vector4> positions = ReadAccessor(primitive.attributes.at("POSITION"));
        const std::size_t count = positions.size();
        const std::vector<Vector4> normals = ReadAttribute(primitive, "NORMAL", count, {Axis::Up, 0});
        const std::vector<Vector4> uvs = ReadAttribute(primitive, "TEXCOORD_0", count, {});
        const std::vector<Vector4> colors = ReadAttribute(primitive, "COLOR_0", count, Vector4(1));
        // This must come before the vertices are added, because it takes their present number as
        // the primitive's first index.
        AddIndices(primitive, count);
        for (std::size_t i = 0; i < count; ++i) {
            // The texture's v is turned over, as glTF counts it from the top: 0.25 becomes 0.75.
            vertices.push_back({positions[i] * MirrorPoint,
                                normals[i] * MirrorPoint,
                                {uvs[i].x, 1 - uvs[i].y},
                                ToSrgb(colors[i]),
                                node});
        }
    }

    // Indices in the file count from the primitive's own first vertex, but all primitives share
    // one vertex list. After 100 earlier vertices, index 2 becomes 102.
    void AddIndices(const tinygltf::Primitive& primitive, std::size_t vertexCount) {
        std::vector<std::uint32_t>& indices = SlotOf(primitive).indices;
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // Without an index list, the vertices form triangles in the order in which they are
        // stored.
        if (primitive.indices < 0) {
            indices.resize(indices.size() + vertexCount);
            std::iota(indices.end() - static_cast<std::ptrdiff_t>(vertexCount), indices.end(), first);
        } else {
            for (const Vector4& index : ReadAccessor(primitive.indices)) {
                Require(index.x >= 0 && index.x < static_cast<float>(vertexCount),
                        "a triangle lacks a corner");
                indices.push_back(first + static_cast<std::uint32_t>(index.x));
            }
        }
        // Earlier primitives left a multiple of 3 in the slot, so the total tells whether this one
        // is whole.
        Require(indices.size() % 3 == 0, "a triangle lacks a corner");
    }

    [[nodiscard]] AnimationClip ReadClip(const tinygltf::Animation& animation) const {
        AnimationClip clip{animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const int node = At(placeOfNode, channel.target_node);
            // Channels for nodes outside the scene have nothing to move, and a Model has no morph
            // targets for weights to act on.
            if (node >= 0 && channel.target_path != "weights") {
                clip.tracks.push_back(
                    ReadTrack(node, channel.target_path, At(animation.samplers, channel.sampler)));
                // The last key exists, as ReadAccessor refuses empty data, and is the latest, as
                // ReadTrack refuses unsorted times.
                clip.length = std::max(clip.length, clip.tracks.back().times.back());
            }
        }
        return clip;
    }

    [[nodiscard]] AnimationClip::Track ReadTrack(int node, const std::string& path,
                                                 const tinygltf::AnimationSampler& sampler) const {
        using enum AnimationClip::Property;
        AnimationClip::Track track{node, path == "rotation" ? rotation : (path == "scale" ? scale : position),
                                   sampler.interpolation == "STEP"};
        for (const Vector4& time : ReadAccessor(sampler.input)) {
            track.times.push_back(time.x);
        }
        // A scale has no direction along its axis, so mirroring leaves it alone.
        const Vector4 mirror = track.property == rotation ? MirrorRotation : MirrorPoint;
        for (const Vector4& value : ReadAccessor(sampler.output)) {
            track.values.push_back(track.property == scale ? value : value * mirror);
        }
        // Cubic keys have three values each, so 4 times come with 12 values and fail the first
        // test. Equal times in a row pass the second.
        Require(track.values.size() == track.times.size() && std::ranges::is_sorted(track.times),
                "export its clips with linear or stepped keys, in order");
        return track;
    }

    tinygltf::Model file;
    std::vector<int> placeOfNode; ///< For each node of the file, its index in `nodes`; -1 when unused.
    std::vector<Model::Node> nodes;
    std::vector<Model::Vertex> vertices;
    // The file's materials in their order, then at most one for primitives that name none.
    std::vector<Model::Slot> slots;
};

} // namespace

std::unique_ptr<Model> Model::Load(const std::string& bytes) {
    return ModelReader(bytes).Read();
}

} // namespace Engine
