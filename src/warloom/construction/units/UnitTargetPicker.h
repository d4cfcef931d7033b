#pragma once

#include "warloom/entities/contracts/CodeCategoryField.h"
#include "warloom/entities/contracts/TargetPicker.h"

namespace Warloom {

/// Picks units by code or category.
class UnitTargetPicker final : public TargetPicker<IUnit, CodeCategoryField> {
public:
    static void Describe(Engine::Class<UnitTargetPicker>& described);

    [[nodiscard]] bool IsInList(const IUnit* target) const override;
};

} // namespace Warloom
