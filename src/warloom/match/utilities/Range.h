#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// Two bounds, of which the upper is never below the lower. In content: `[min, max]`, or one number for both.
template <class T> class Range {
public:
    Range() = default;
    Range(T min, T max) : lower(min), upper(min > max ? min : max) {}

    [[nodiscard]] T Min() const { return lower; }
    [[nodiscard]] T Max() const { return upper; }
    [[nodiscard]] T Clamp(T value) const { return Engine::Clamp(value, lower, upper); }
    /// A float may be the maximum; an integer never is, unless the bounds are equal.
    [[nodiscard]] T RandomValue() const { return Engine::Random::Range(lower, upper); }

private:
    T lower = 1;
    T upper = 3;
};

using FloatRange = Range<float>;
using IntRange = Range<int>;

template <class T>
void ReadValue(Range<T>& range, const Engine::ContentNode& node, Engine::ContentReader& reader) {
    if (!reader.Expect(node.IsScalar() || (node.IsList() && node.items.size() == 2), node, "[min, max]")) {
        return;
    }
    T min{};
    T max{};
    Engine::ReadValue(min, node.IsList() ? node.items[0] : node, reader);
    Engine::ReadValue(max, node.IsList() ? node.items[1] : node, reader);
    range = {min, max};
}

} // namespace Warloom
