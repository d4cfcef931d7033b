/*
 * Keeps one fly target per item kind in `targets`; a disabled target hands its entry to another
 * active one of its kind, if there is one.
 */
#include "game/app/widgets/TargetForFly.h"

namespace Game {

TargetForFly* TargetForFly::registered(ItemType kind) {
    const Ref<TargetForFly>* target = targets->Find(kind);
    return target ? (*target).Get() : nullptr;
}

TargetForFly* TargetForFly::Get(ItemType kind, bool inInventory) {
    // An item bound for the inventory skips its own kind's target.
    TargetForFly* target = inInventory ? nullptr : registered(kind);
    return target ? target : registered(ItemType::Wood);
}

void TargetForFly::OnDisable() {
    if (registered(type) != this) {
        return;
    }
    std::erase(*allTargets, nullptr);
    for (TargetForFly* other : *allTargets) {
        if (other != this && other->type == type && other->Object().IsActive()) {
            targets->Set(type, other);
            return;
        }
    }
}

} // namespace Game
