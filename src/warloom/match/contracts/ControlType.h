#pragma once

#include "engine/input/KeyCode.h"
#include "warloom/match/contracts/WarloomDataAsset.h"

namespace Warloom {

enum class ControlEnableType { hold, toggle };

/// A named action that is bound to a key. Controls with the same `key` share one binding.
class ControlType final : public WarloomDataAsset {
public:
    static void Describe(Engine::Class<ControlType>& type);

    [[nodiscard]] const std::string& Key() const override { return key; }
    [[nodiscard]] Engine::KeyCode DefaultKeyCode() const { return defaultKeyCode; }
    [[nodiscard]] ControlEnableType EnableTye() const { return enableType; }

private:
    std::string key = "unique_key_identifier";
    Engine::KeyCode defaultKeyCode{};
    ControlEnableType enableType = ControlEnableType::hold;
};

} // namespace Warloom
