#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {

/// Where a node of a model stands, relative to its parent.
struct NodePose {
    [[nodiscard]] static NodePose Mix(const NodePose& from, const NodePose& to, float factor);
    /// Where a child that has the pose `local` stands, in this pose's own frame of reference.
    [[nodiscard]] NodePose Then(const NodePose& local) const;

    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
};

/// A named movement of a model's nodes.
struct AnimationClip {
    enum class Property { position, rotation, scale };

    struct Track {
        [[nodiscard]] Vector4 ValueAt(float seconds) const;

        int node = 0;
        Property property = Property::position;
        bool stepped = false;        ///< It holds each key until the next.
        std::vector<float> times;    ///< Ascending, and never empty.
        std::vector<Vector4> values; ///< One for each time; a rotation as x, y, z, w.
    };

    /// Overwrites the properties that the clip moves; `poses` has an entry for each node of the model.
    void Sample(float seconds, std::span<NodePose> poses) const;

    std::string name;
    float length = 0; ///< Seconds.
    std::vector<Track> tracks;
};

} // namespace Engine
