/*
 * Looks up an entity's number in an ordered table, with a fallback for those that no row names.
 */
#include "warloom/entities/contracts/EntityAmountHandler.h"

namespace Warloom {

void EntityAmount::Describe(Engine::Class<EntityAmount>& type) {
    type.Field("entities", &EntityAmount::entities);
    type.Field("amount", &EntityAmount::amount);
}

void EntityAmountHandler::Describe(Engine::Class<EntityAmountHandler>& type) {
    type.Field("defaultAmount", &EntityAmountHandler::defaultAmount);
    type.Field("amounts", &EntityAmountHandler::amounts);
}

int EntityAmountHandler::GetAmount(const IEntity& entity) const {
    // Special rows must precede general ones: if a row with 3 and a later one with 2 both name the
    // entity, it gets 3.
    for (const EntityAmount& row : amounts) {
        if (row.entities.Contains(entity)) {
            return row.amount;
        }
    }
    return defaultAmount;
}

} // namespace Warloom
