#pragma once

#include "warloom/Forward.h"
#include "warloom/entities/contracts/EntityType.h"

namespace Warloom {

struct DeadEventArgs;
struct HealthUpdateArgs;

/// Where and how large an entity's health bar is shown.
struct HoverHealthBarData {
    static void Describe(Engine::Class<HoverHealthBarData>& type);

    bool enabled = true;
    Vector3 offset{0, -1, 0};
    Vector3 size{1, 1, 1};
    Ref<SceneObject> parent;
};

/// An entity's health and death. An operation with a `Local` twin travels as a command of the master.
class IEntityHealth : public virtual Engine::Component {
public:
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual IEntity* GetEntity() const = 0;
    /// Exactly one kind, also on a resource building, which has a health of each.
    [[nodiscard]] virtual EntityType GetEntityType() const = 0;

    [[nodiscard]] virtual int MaxHealth() const = 0;
    [[nodiscard]] virtual int CurrHealth() const = 0;
    /// For whoever deals damage to subtract: Add does not.
    [[nodiscard]] virtual int Armor() const = 0;
    [[nodiscard]] bool HasMaxHealth() const { return CurrHealth() >= MaxHealth(); }
    [[nodiscard]] float HealthRatio() const {
        return static_cast<float>(CurrHealth()) / static_cast<float>(MaxHealth());
    }
    [[nodiscard]] virtual float HoverHealthBarY() const = 0;
    [[nodiscard]] virtual const HoverHealthBarData& GetHoverHealthBarData() const = 0;

    [[nodiscard]] virtual bool CanIncrease() const = 0;
    virtual void SetCanIncrease(bool value) = 0;
    [[nodiscard]] virtual bool CanDecrease() const = 0;
    virtual void SetCanDecrease(bool value) = 0;

    [[nodiscard]] virtual ErrorMessage CanAdd(const HealthUpdateArgs& updateArgs) const = 0;
    /// A negative value is damage, and kills at 0.
    virtual ErrorMessage Add(const HealthUpdateArgs& updateArgs) = 0;
    virtual ErrorMessage AddLocal(const HealthUpdateArgs& updateArgs, bool force = false) = 0;
    /// Leaves the current health as it is, even above the new maximum.
    virtual ErrorMessage SetMax(const HealthUpdateArgs& updateArgs) = 0;
    virtual ErrorMessage SetMaxLocal(const HealthUpdateArgs& updateArgs) = 0;

    [[nodiscard]] virtual bool IsDead() const = 0;
    [[nodiscard]] virtual IEntity* TerminatedBy() const = 0;
    /// Seconds from its death until its object is destroyed.
    [[nodiscard]] virtual float DestroyObjectDelay() const = 0;
    [[nodiscard]] virtual ErrorMessage CanDestroy(bool upgrade, IEntity* source) const = 0;
    virtual ErrorMessage Destroy(bool upgrade, IEntity* source) = 0;
    virtual ErrorMessage DestroyLocal(bool upgrade, IEntity* source) = 0;
    /// Clears the entity off the field: no command, effect or award, and no EntityDead. The death events of
    /// its kind are raised before this returns.
    virtual void Destroy2() = 0;

    Event<IEntity&, const HealthUpdateArgs&> EntityHealthUpdated;
    Event<IEntity&, const HealthUpdateArgs&> EntityMaxHealthUpdated;
    Event<IEntity&, const DeadEventArgs&> EntityDead;
};

} // namespace Warloom
