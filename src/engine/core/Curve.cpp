/*
 * Interpolates between keys with cubics, finding the right pair by binary search, which is why the
 * keys must be sorted by time.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace Engine {

Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

Curve Curve::Through(std::vector<Key> keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Key& before = keys[i == 0 ? 0 : i - 1];
        const Key& after = keys[std::min(i + 1, keys.size() - 1)];
        const float span = after.time - before.time;
        // An end key stands in for its missing neighbour. Points (0, 0), (1, 2), (3, 3) get slopes
        // 2, 1 and 0.5.
        keys[i].inSlope = keys[i].outSlope = span > 0 ? (after.value - before.value) / span : 0;
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // The first key strictly later than `time`, so the span below is never zero, even between keys
    // of equal time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    // The cubic through both keys with their slopes.
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = next->value - from.value;
    // Zero when both slopes match the straight line, which leaves plain linear interpolation.
    const float bend = (1 - t) * (from.outSlope * span - rise) - t * (next->inSlope * span - rise);
    return from.value + t * rise + t * (1 - t) * bend;
}

} // namespace Engine
