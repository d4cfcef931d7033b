#pragma once

#include "warloom/entities/contracts/IEntity.h"
#include "warloom/match/utilities/ChainedSortedList.h"

namespace Warloom::WarloomHelper {

[[nodiscard]] inline bool IsEntityTypeMatch(const IEntity& entity, EntityType test) {
    return (entity.Type() & test) != EntityType::none;
}
[[nodiscard]] inline bool IsUnit(const IEntity& entity) {
    return IsEntityTypeMatch(entity, EntityType::unit);
}
[[nodiscard]] inline bool IsBuilding(const IEntity& entity) {
    return IsEntityTypeMatch(entity, EntityType::building);
}
[[nodiscard]] inline bool IsResource(const IEntity& entity) {
    return IsEntityTypeMatch(entity, EntityType::resource);
}
[[nodiscard]] inline bool IsResourceOnly(const IEntity& entity) {
    return entity.Type() == EntityType::resource;
}
[[nodiscard]] inline bool IsResourceBuilding(const IEntity& entity) {
    return IsResource(entity) && IsBuilding(entity);
}
[[nodiscard]] inline bool IsFactionEntity(const IEntity& entity) {
    return IsEntityTypeMatch(entity, EntityType::unit | EntityType::building);
}

/// -1 for an entity that is missing or destroyed.
[[nodiscard]] inline int GetKey(const IEntity* entity) {
    return Exists(entity) ? entity->Key() : -1;
}
/// The slots that a worker sent to the entity would take: of a built resource building, the collectors'.
[[nodiscard]] IEntityWorkerManager* GetWorkerManager(const IEntity& entity);
[[nodiscard]] IUnitSquad* GetUnitSquad(IUnit* unit);
/// Searches the entity's objects, so it works on a template too.
bool TryGetEntityComponentWithCode(const IEntity* entity, std::string_view code,
                                   IEntityComponent*& component);

/// Brings entities that stand in the scene into the match. Does nothing if any of them is missing.
void InitFactionEntities(const std::vector<Ref<IFactionEntity>>& entities, int factionID);

/// The mean of the unit directions from each entity to the target, not normalised.
[[nodiscard]] Vector3 GetEntitiesDirection(const std::vector<Ref<IEntity>>& entities, Vector3 targetPosition);

/// Of a list of Refs or pointers. The first wins a tie; null when none meets the condition.
template <class Entities, class Condition>
[[nodiscard]] auto* GetClosestEntity(Vector3 searchPosition, const Entities& entities, Condition condition) {
    decltype(&**std::begin(entities)) closest = nullptr;
    float closestDistance = 0;
    for (const auto& entity : entities) {
        if (entity && condition(entity)) {
            const float distance = Engine::SqrDistance(entity->Object().Position(), searchPosition);
            if (!closest || distance < closestDistance) {
                closest = entity;
                closestDistance = distance;
            }
        }
    }
    return closest;
}
template <class Entities>
[[nodiscard]] auto* GetClosestEntity(Vector3 searchPosition, const Entities& entities) {
    return GetClosestEntity(searchPosition, entities, [](const auto&) { return true; });
}

template <class T, class Filter>
[[nodiscard]] ChainedSortedList<std::string, Ref<T>> SortEntitiesByCode(const std::vector<Ref<T>>& entities,
                                                                        Filter filter) {
    ChainedSortedList<std::string, Ref<T>> sorted;
    for (const Ref<T>& entity : entities) {
        if (entity && filter(entity)) {
            sorted.Add(entity->Code(), entity);
        }
    }
    return sorted;
}

} // namespace Warloom::WarloomHelper
