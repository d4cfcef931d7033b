#pragma once

#include "warloom/entities/contracts/CodeCategoryField.h"

namespace Warloom {

struct CustomDamageData {
    static void Describe(Engine::Class<CustomDamageData>& type);

    CodeCategoryField code;
    int damage = 0;
};

/// The damage of one hit, before armour.
struct DamageData {
    static void Describe(Engine::Class<DamageData>& type);

    /// That of the first custom entry that names the target, else that of its kind.
    [[nodiscard]] int Get(const IEntity& target) const;

    int unit = 10;
    int building = 10;
    std::vector<CustomDamageData> custom;
};

/// One band of an area attack.
struct DamageRangeData {
    static void Describe(Engine::Class<DamageRangeData>& type);

    float range = 0; ///< From the centre to its outer edge.
    DamageData data;
};

} // namespace Warloom
