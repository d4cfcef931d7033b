#pragma once

#include <vector>

namespace Engine {

/// A function of one variable through a list of keys. It holds its first and last value beyond them.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    /// `keys` must be in ascending time.
    explicit Curve(std::vector<Key> keys);
    /// A curve through the keys' points whose slopes follow the neighbouring keys; two keys give a line.
    [[nodiscard]] static Curve Through(std::vector<Key> keys);

    /// 0 for a curve without keys.
    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

} // namespace Engine
