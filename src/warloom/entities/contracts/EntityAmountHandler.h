#pragma once

#include "warloom/entities/contracts/CodeCategoryField.h"

namespace Warloom {

struct EntityAmount {
    static void Describe(Engine::Class<EntityAmount>& type);

    CodeCategoryField entities;
    int amount = 0;
};

/// A number for each kind of entity, such as the seats that it takes in a carrier.
struct EntityAmountHandler {
    static void Describe(Engine::Class<EntityAmountHandler>& type);

    /// That of the first row that names the entity, else the default.
    [[nodiscard]] int GetAmount(const IEntity& entity) const;

    int defaultAmount = 1;
    std::vector<EntityAmount> amounts;
};

} // namespace Warloom
