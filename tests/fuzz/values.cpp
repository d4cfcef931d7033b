// One value of a content file, read as each type that a field can have: numbers, vectors, colours, curves,
// layers, enumerations, lists, maps and references by name.

#include "engine/content/Codec.h"
#include "engine/content/Content.h"
#include "engine/render/Texture.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/text/Font.h"
#include "support/FuzzApp.h"

using namespace Engine;

namespace {

// Each type gets a new value and a new list of mistakes, so no reading depends on the one before.
// The mistakes are dropped: the check is that the read comes back at all.
template <class T> void ReadAs(const ContentNode& node) {
    std::vector<std::string> mistakes;
    ContentReader reader(mistakes, {});
    T value{};
    Codec<T>::Read(value, node, reader);
}

void CheckCurve(const ContentNode& node) {
    std::vector<std::string> mistakes;
    ContentReader reader(mistakes, {});
    Curve curve;
    Codec<Curve>::Read(curve, node, reader);
    // Huge times on both sides, and a few close together around 0 to 1, on whatever keys the input
    // gave.
    for (const float time : {-1e30F, -1.0F, 0.0F, 0.25F, 0.5F, 1.0F, 1e30F}) {
        (void)curve.Evaluate(time);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Called for its effect: the first input starts the app and quiets the log, later ones find it
    // running.
    Fuzzing::App();
    ContentNode node;
    try {
        node = ContentNode::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.yaml");
    } catch (const ContentError&) {
        // Text that does not parse has no node to read, and counts as an input handled well.
        return 0;
    }
    // One node goes through every type, so an input that suits one of them is bad input for
    // others.
    ReadAs<bool>(node);
    ReadAs<int>(node);
    ReadAs<std::uint8_t>(node);
    ReadAs<float>(node);
    ReadAs<double>(node);
    ReadAs<std::string>(node);
    ReadAs<Vector2>(node);
    ReadAs<Vector3>(node);
    ReadAs<Vector4>(node);
    ReadAs<Quaternion>(node);
    ReadAs<Rect>(node);
    ReadAs<Color>(node);
    ReadAs<LayerMask>(node);
    ReadAs<FitAxes>(node);
    ReadAs<std::vector<Vector3>>(node);
    ReadAs<std::optional<float>>(node);
    ReadAs<OrderedMap<std::string, int>>(node);
    ReadAs<OrderedMap<int, std::vector<Color>>>(node);
    ReadAs<Ref<SceneObject>>(node);
    ReadAs<Ref<DataAsset>>(node);
    ReadAs<Ref<Texture>>(node);
    ReadAs<Ref<Font>>(node);
    CheckCurve(node);
    return 0;
}
