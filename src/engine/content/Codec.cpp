/*
 * Converts content nodes into plain values, one overload for each type. A node is tested through
 * the reader, which is told what was expected, and for most types the value is assigned after the
 * test succeeds, so a bad scalar leaves the former value in place. Vectors, rectangles, rotations,
 * colours and curves are built from the scalar readers, so a bad number inside a list is reported
 * at its own node.
 */
#include "engine/content/Codec.h"

#include "engine/core/Format.h"

#include <algorithm>

namespace Engine {

namespace {
// `parsed` is empty when the text did not parse. The node must also be a scalar, so a list or map
// is refused.
template <class T>
void ReadScalar(T& value, std::optional<T> parsed, const ContentNode& node, ContentReader& reader,
                std::string_view expected) {
    if (reader.Expect(node.IsScalar() && parsed, node, expected)) {
        value = *parsed;
    }
}

// Gives one number per item. An item that cannot be read stays 0, which keeps the others at their
// index.
std::vector<float> ReadNumbers(const ContentNode& list, ContentReader& reader) {
    std::vector<float> numbers(list.items.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        ReadValue(numbers[i], list.items[i], reader);
    }
    return numbers;
}

// A single number fills every component: 2 read as a Vector3 gives (2, 2, 2). Otherwise the list
// must have exactly as many items as the vector has components. The copy writes onwards from x, so
// it relies on the components lying next to each other in memory.
template <class Vector> void ReadVector(Vector& value, const ContentNode& node, ContentReader& reader) {
    if (const auto all = ParseFloat(node.text)) {
        value = Vector(*all);
    } else if (reader.Expect(node.IsList() && std::ssize(node.items) == Vector::length(), node,
                             Format("a list of {0} numbers", Vector::length()))) {
        std::ranges::copy(ReadNumbers(node, reader), &value.x);
    }
}
} // namespace

void ReadValue(bool& value, const ContentNode& node, ContentReader& reader) {
    if (reader.Expect(node.text == "true" || node.text == "false", node, "true or false")) {
        value = node.text == "true";
    }
}

void ReadValue(int& value, const ContentNode& node, ContentReader& reader) {
    ReadScalar(value, ParseInt(node.text), node, reader, "a whole number");
}

void ReadValue(std::uint8_t& value, const ContentNode& node, ContentReader& reader) {
    // Text that is no whole number becomes -1 and fails the range test along with real negatives.
    // Testing before the cast keeps 256 from wrapping to 0.
    const int number = ParseInt(node.text).value_or(-1);
    if (reader.Expect(number >= 0 && number <= 255, node, "a whole number from 0 to 255")) {
        value = static_cast<std::uint8_t>(number);
    }
}

void ReadValue(float& value, const ContentNode& node, ContentReader& reader) {
    ReadScalar(value, node.text == ".inf" ? Infinity : ParseFloat(node.text), node, reader, "a number");
}

void ReadValue(double& value, const ContentNode& node, ContentReader& reader) {
    ReadScalar(value, ParseDouble(node.text), node, reader, "a number");
}

void ReadValue(std::string& value, const ContentNode& node, ContentReader& reader) {
    if (reader.Expect(node.IsScalar() || node.IsNull(), node, "a text")) {
        value = node.text;
    }
}

void ReadValue(Vector2& value, const ContentNode& node, ContentReader& reader) {
    ReadVector(value, node, reader);
}
void ReadValue(Vector3& value, const ContentNode& node, ContentReader& reader) {
    ReadVector(value, node, reader);
}
void ReadValue(Vector4& value, const ContentNode& node, ContentReader& reader) {
    ReadVector(value, node, reader);
}

void ReadValue(Quaternion& value, const ContentNode& node, ContentReader& reader) {
    Vector3 angles;
    ReadVector(angles, node, reader);
    // The content gives Euler angles, not the four components of the quaternion.
    value = Euler(angles);
}

void ReadValue(Rect& value, const ContentNode& node, ContentReader& reader) {
    Vector4 numbers;
    ReadVector(numbers, node, reader);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadValue(Color& value, const ContentNode& node, ContentReader& reader) {
    if (node.IsList() && (node.items.size() == 3 || node.items.size() == 4)) {
        const std::vector<float> channels = ReadNumbers(node, reader);
        // Three channels mean an opaque colour: [1, 0, 0] gets an alpha of 1.
        value = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
    } else {
        ReadScalar(value, Color::Parse(node.text), node, reader, "a colour such as \"#4FC8FD\" (in quotes)");
    }
}

void ReadValue(Curve& value, const ContentNode& node, ContentReader& reader) {
    if (!reader.Expect(node.IsList(), node, "a list of [time, value] keys")) {
        return;
    }
    // The first key settles the form for the whole list, so keys with and without slopes cannot be
    // mixed.
    const bool hasSlopes = !node.items.empty() && node.items.front().items.size() == 4;
    std::vector<Curve::Key> keys;
    for (const ContentNode& item : node.items) {
        if (!reader.Expect(item.IsList() && item.items.size() == (hasSlopes ? 4 : 2), item,
                           "[time, value] in every key, or [time, value, inSlope, outSlope] in every key")) {
            // Leaves before the assignment at the end, so a malformed key keeps the former curve
            // whole.
            return;
        }
        std::vector<float> numbers = ReadNumbers(item, reader);
        // A key of two numbers gets zeros for its slopes, so that four can be read below.
        numbers.resize(4);
        // Times must strictly increase: after a key at 1, another at 1 is refused.
        reader.Expect(keys.empty() || numbers[0] > keys.back().time, item,
                      "a later time than the key before");
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    value = hasSlopes ? Curve(std::move(keys)) : Curve::Through(std::move(keys));
}

void ReadValue(LayerMask& value, const ContentNode& node, ContentReader& reader) {
    // The mask is reset first, so null gives an empty one and unknown names are simply not added
    // to the result.
    value = node.text == "all" ? LayerMask::All() : LayerMask();
    if (node.text == "all" || node.IsNull()) {
        return;
    }
    // A single name is wrapped as a list of one, so `name` and `[name]` read alike.
    for (const ContentNode& name : node.IsList() ? node.items : std::vector{node}) {
        const int layer = Layers::Find(name.text);
        if (reader.Expect(layer >= 0, name, "a layer that layers.yaml names")) {
            value = value | LayerMask::Of(layer);
        }
    }
}

} // namespace Engine
