/*
 * Holds the state behind the questions about a faction: a general list of registered entities,
 * narrower lists by role, and totals of the entities that count. The public side only reads, apart
 * from AssignLimits; the private handlers do the rest as events arrive. One entity may stand in
 * several lists at once.
 */
#pragma once

#include "warloom/match/contracts/IFactionManager.h"

namespace Warloom {

/// Keeps a faction's register up to date from the event bus, until its slot is eliminated.
class FactionManager final : public virtual IFactionManager {
public:
    FactionManager(IGameManager& gameMgr, IFactionSlot& slot);

    int FactionID() const override { return factionID; }
    IFactionSlot* Slot() const override { return &slot; }

    std::vector<Ref<IFactionEntity>> FactionEntities() const override { return factionEntities; }
    std::vector<Ref<IFactionEntity>> GetFactionEntitiesListByCode(std::string_view code) const override;
    const Amounts& FactionEntityToAmount() const override { return factionEntityToAmount; }
    const Amounts& FactionEntityCategoryToAmount() const override { return factionEntityCategoryToAmount; }

    std::vector<Ref<IFactionEntity>> MainEntities() const override { return mainEntities; }
    std::vector<Ref<IUnit>> Units() const override { return units; }
    // `range` is a share from 0 to 1; a negative one asks for all.
    std::vector<Ref<IUnit>> GetAttackUnits(float range) const override;
    // By reference, unlike Units: the list changes under a caller whose loop makes units come or
    // go.
    const std::vector<Ref<IUnit>>& WorkerUnits() const override { return workerUnits; }
    const std::vector<Ref<IBuilding>>& Buildings() const override { return buildings; }
    const std::vector<Ref<IBuilding>>& BuildingCenters() const override { return buildingCenters; }
    const std::vector<Ref<IFactionEntity>>& DropOffTargets() const override { return dropOffTargets; }

    // The new limits keep the counts that they arrive with; entities registered before are not
    // added to them.
    void AssignLimits(Limits newLimits) override { limits = std::move(newLimits); }
    using IFactionManager::HasReachedLimit;
    bool HasReachedLimit(std::string_view code, std::span<const std::string> categories) const override;

private:
    template <class Visit> void ForEachSubscription(Visit visit);
    [[nodiscard]] bool IsOwn(const IEntity* entity) const;

    void HandleSlotStateUpdated();
    void HandleBuildingBuilt(IBuilding& building);
    void HandleBorderActivated(IBorder& border);
    void HandleBorderDisabled(IBorder& border);
    void HandleFactionUpdateComplete(IEntity& entity);

    void AddUnit(IUnit& unit);
    void AddBuilding(IBuilding& building);
    void Remove(IEntity& entity);

    // An entity is registered from when it is there, and counted from when it is of use.
    void Register(IFactionEntity& entity);
    void Unregister(IFactionEntity& entity);
    void Count(IFactionEntity& entity);
    void Uncount(IFactionEntity& entity);
    void UpdateAmounts(const IFactionEntity& entity, int change);
    void UpdateLimit(const IFactionEntity& entity, int change);
    void CheckDefeat();

    IFactionSlot& slot;
    // Read once in the constructor, so the slot must have its ID before it creates the manager.
    int factionID;
    // Null when the match has no event publisher; the lists then stay empty.
    IGlobalEventPublisher* globalEvent;
    Limits limits;

    std::vector<Ref<IFactionEntity>> factionEntities;
    // Keeps an empty list for a code whose last entity has gone.
    OrderedMap<std::string, std::vector<Ref<IFactionEntity>>> factionEntityCodeDic;
    std::vector<Ref<IFactionEntity>> mainEntities;
    std::vector<Ref<IFactionEntity>> dropOffTargets;
    std::vector<Ref<IUnit>> units;
    std::vector<Ref<IUnit>> attackUnits;
    std::vector<Ref<IUnit>> workerUnits;
    // From placement on, finished or not.
    std::vector<Ref<IBuilding>> buildings;
    // Those whose border is active.
    std::vector<Ref<IBuilding>> buildingCenters;

    // What the two amounts below are made of. Uncount looks here, so that only what was added is
    // taken off.
    std::vector<Ref<IFactionEntity>> countedEntities;
    Amounts factionEntityToAmount;
    Amounts factionEntityCategoryToAmount;
};

} // namespace Warloom
