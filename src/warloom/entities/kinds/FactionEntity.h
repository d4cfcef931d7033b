/*
 * Extends Entity with a faction manager, two configured resource lists and typed references to
 * parts that matter to a faction. The references are filled in FetchComponents, and the getters
 * only hand them out. JoinFaction and UpdateSelectionColor are final, so a derived kind reacts to
 * a change of sides through OnFactionUpdated, which runs after the completion events.
 */
#pragma once

#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/entities/kinds/Entity.h"

namespace Warloom {

/// An entity that belongs to a faction, or to none: it pays and earns resources and can change sides.
class FactionEntity : public Entity, public virtual IFactionEntity {
public:
    static void Describe(Engine::Class<FactionEntity>& type);

    IFactionManager* FactionMgr() const final { return factionMgr; }
    bool IsMainEntity() const final { return isMainEntity; }
    bool IsFactionLocked() const final { return isFactionLocked; }
    const std::vector<ResourceInput>& InitResources() const final { return initResources; }
    const std::vector<ResourceInput>& DisableResources() const final { return disableResources; }

    const std::vector<Ref<IResourceGenerator>>& ResourceGenerators() const final {
        return resourceGenerators;
    }
    IFactionEntityHealth* GetFactionEntityHealth() const final { return health; }
    IBuildingCreator* GetBuildingCreator() const final { return buildingCreator; }
    IRallypoint* GetRallypoint() const final { return rallypoint; }
    IDropOffTarget* GetDropOffTarget() const final { return dropOffTarget; }
    IUnitCarrier* GetUnitCarrier() const final { return unitCarrier; }

    ErrorMessage SetFaction(IEntity* source, int targetFactionID) final;
    /// An ID that no slot has frees it.
    ErrorMessage SetFactionLocal(IEntity* source, int targetFactionID) final;

protected:
    void FetchComponents() override;
    void Disable(bool isUpgrade, bool isFactionUpdate) override;
    void UpdateSelectionColor() final;
    void JoinFaction(int newFactionID) final;
    /// At the end of a change of sides.
    virtual void OnFactionUpdated() {}

    /// Nothing while it is free.
    void GiveToFaction(const std::vector<ResourceInput>& resources) const;

private:
    // Null while the entity is free; JoinFaction sets it anew each time, so it follows the current
    // slot.
    Ref<IFactionManager> factionMgr;
    bool isMainEntity = false;
    bool isFactionLocked = false;
    std::vector<ResourceInput> initResources;
    // Given out by Disable once the entity is initialised, so at a change of sides as well as at
    // death.
    std::vector<ResourceInput> disableResources;

    // The same part as parts.health, kept under its more specific type so that
    // GetFactionEntityHealth needs no cast.
    Ref<IFactionEntityHealth> health;
    Ref<IRallypoint> rallypoint;
    Ref<IDropOffTarget> dropOffTarget;
    Ref<IUnitCarrier> unitCarrier;
    Ref<IBuildingCreator> buildingCreator;
    std::vector<Ref<IResourceGenerator>> resourceGenerators;
};

} // namespace Warloom
