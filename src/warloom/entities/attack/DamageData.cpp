/*
 * Settles the damage of a hit from what is hit: a matching custom entry first, then the plain
 * value for units or for the rest.
 */
#include "warloom/entities/attack/DamageData.h"

#include "warloom/match/helpers/Entities.h"

namespace Warloom {

void CustomDamageData::Describe(Engine::Class<CustomDamageData>& type) {
    type.Field("code", &CustomDamageData::code);
    type.Field("damage", &CustomDamageData::damage);
}

void DamageData::Describe(Engine::Class<DamageData>& type) {
    type.Field("unit", &DamageData::unit);
    type.Field("building", &DamageData::building);
    type.Field("custom", &DamageData::custom);
}

void DamageRangeData::Describe(Engine::Class<DamageRangeData>& type) {
    type.Field("range", &DamageRangeData::range);
    type.Field("data", &DamageRangeData::data);
}

int DamageData::Get(const IEntity& target) const {
    // Order decides: if entries of 30 and then 50 both contain the target, it takes 30. Without a
    // match, whatever is not a unit takes `building`.
    for (const CustomDamageData& entry : custom) {
        if (entry.code.Contains(target)) {
            return entry.damage;
        }
    }
    return WarloomHelper::IsUnit(target) ? unit : building;
}

} // namespace Warloom
