#pragma once

#include "warloom/entities/contracts/CodeCategoryField.h"
#include "warloom/entities/contracts/TargetPicker.h"

namespace Warloom {

/// Picks entities by code or category.
class EntityTargetPickerBase : public TargetPicker<IEntity, CodeCategoryField> {
public:
    [[nodiscard]] bool IsInList(const IEntity* target) const override;
};

/// Picks among units and buildings.
class FactionEntityTargetPicker : public EntityTargetPickerBase {
public:
    static void Describe(Engine::Class<FactionEntityTargetPicker>& described);

    [[nodiscard]] bool IsValidTarget(const IEntity* target) const override;

    bool targetUnits = true;
    bool targetBuildings = true;
};

using AttackTargetPicker = FactionEntityTargetPicker;

/// Picks among all entities. A resource building needs the flags of both of its kinds.
class EntityTargetPicker final : public FactionEntityTargetPicker {
public:
    static void Describe(Engine::Class<EntityTargetPicker>& described);

    [[nodiscard]] bool IsValidTarget(const IEntity* target) const override;

    bool targetResources = true;
};

/// Also tells units that walk from those that ride in a carrier.
class AdvancedFactionEntityTargetPicker final : public FactionEntityTargetPicker {
public:
    static void Describe(Engine::Class<AdvancedFactionEntityTargetPicker>& described);

    using FactionEntityTargetPicker::IsValidTarget;
    /// A component on a carrier reaches no passengers but its own.
    [[nodiscard]] bool IsValidTarget(const IEntityComponent& sourceComponent,
                                     const IFactionEntity& target) const;

    bool targetExternal = true;
    bool targetStored = true;
};

} // namespace Warloom
