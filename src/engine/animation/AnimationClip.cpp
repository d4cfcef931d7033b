/*
 * Turns keyframes into node poses: each track is looked up by time, its value mixed between two
 * keys and written into the one property of the one node it moves.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Engine {

NodePose NodePose::Mix(const NodePose& from, const NodePose& to, float factor) {
    return {Lerp(from.position, to.position, factor), Slerp(from.rotation, to.rotation, factor),
            Lerp(from.scale, to.scale, factor)};
}

NodePose NodePose::Then(const NodePose& local) const {
    return {position + rotation * (scale * local.position), rotation * local.rotation, scale * local.scale};
}

Vector4 AnimationClip::Track::ValueAt(float seconds) const {
    // Counts the keys at or before the moment. With keys at 0, 1 and 2, second 1.5 gives 2, so the
    // keys at 1 and 2 mix by 0.5. Before the first key and past the last, the nearest value holds.
    const auto after = static_cast<std::size_t>(std::ranges::upper_bound(times, seconds) - times.begin());
    if (after == 0 || after == times.size() || stepped) {
        return values[std::max<std::size_t>(after, 1) - 1];
    }
    const Vector4 from = values[after - 1];
    // A quaternion and its negative are the same rotation, but mixing across a negative dot
    // product would turn the long way.
    const bool longWayRound = property == Property::rotation && glm::dot(from, values[after]) < 0;
    const float factor = (seconds - times[after - 1]) / (times[after] - times[after - 1]);
    return LerpUnclamped(from, longWayRound ? -values[after] : values[after], factor);
}

void AnimationClip::Sample(float seconds, std::span<NodePose> poses) const {
    for (const Track& track : tracks) {
        const Vector4 value = track.ValueAt(seconds);
        NodePose& pose = poses[static_cast<std::size_t>(track.node)];
        if (track.property == Property::rotation) {
            // Keys are close enough for a straight mix to pass for a spherical one, at a tenth of the cost.
            pose.rotation = glm::normalize(Quaternion(value.w, value.x, value.y, value.z));
        } else {
            (track.property == Property::position ? pose.position : pose.scale) = value;
        }
    }
}

} // namespace Engine
