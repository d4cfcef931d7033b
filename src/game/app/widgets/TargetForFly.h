#pragma once

#include "game/Forward.h"

namespace Game {

/// Where the icons of rewards of one kind fly to: of the active targets of a kind, the one activated last.
class TargetForFly final : public Engine::Component {
public:
    static void Describe(Engine::Class<TargetForFly>& type) { type.Field("type", &TargetForFly::type); }

    /// The target of the kind, else that of `Wood`, which stands for all; null when neither is there.
    [[nodiscard]] static TargetForFly* Get(ItemType kind, bool inInventory = false);

    [[nodiscard]] ItemType Type() const { return type; }

    static inline AppStatic<Engine::OrderedMap<ItemType, Ref<TargetForFly>>> targets;
    static inline AppStatic<std::vector<Ref<TargetForFly>>> allTargets;

private:
    void OnFirstFrame() override { allTargets->emplace_back(this); }
    void OnEnable() override { targets->Set(type, this); }
    void OnDisable() override;
    [[nodiscard]] static TargetForFly* registered(ItemType kind);

    ItemType type = ItemType::Wood;
};

} // namespace Game
