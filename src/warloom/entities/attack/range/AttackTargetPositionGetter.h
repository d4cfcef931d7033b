#pragma once

#include "warloom/entities/contracts/IAttackTargetPositionGetter.h"
#include "warloom/entities/contracts/IEntityInitializable.h"

namespace Warloom {

/// What the parts that give an aim point share: each is set only on a faction entity, with its field there.
class AttackTargetPositionGetter : public virtual IAttackTargetPositionGetter,
                                   public virtual IEntityPostInitializable {
public:
    void OnEntityPostInit(IGameManager& gameMgr, IEntity& entity) final;
    /// A corpse is still aimed at by what is in flight.
    void Disable() final {}
    bool IsSet() const final { return factionEntity != nullptr; }

protected:
    /// The name of the field that content left out; empty when none is.
    [[nodiscard]] virtual std::string_view MissingField() const = 0;

    Ref<IFactionEntity> factionEntity;
};

/// One aim point for all attackers.
class FactionEntityAttackTargetGetter final : public AttackTargetPositionGetter {
public:
    static void Describe(Engine::Class<FactionEntityAttackTargetGetter>& type);

    [[nodiscard]] Vector3 TargetPosition() const { return attackTargetPosition->Position() + offset; }
    Vector3 GetAttackTargetPosition(const IEntity* /*source*/) const override { return TargetPosition(); }

private:
    std::string_view MissingField() const override {
        return attackTargetPosition ? "" : "Attack Target Position";
    }

    Ref<SceneObject> attackTargetPosition;
    Vector3 offset;
};

/// Several aim points on something large, of which each attacker gets the nearest.
class FactionEntityClosestAttackPositionGetter final : public AttackTargetPositionGetter {
public:
    static void Describe(Engine::Class<FactionEntityClosestAttackPositionGetter>& type);

    Vector3 GetAttackTargetPosition(const IEntity* source) const override;

private:
    std::string_view MissingField() const override;

    std::vector<Ref<SceneObject>> attackPositions;
};

} // namespace Warloom
