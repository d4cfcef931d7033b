/*
 * Gives attackers the point to aim at on a faction entity, either one fixed point or the nearest
 * of several. OnEntityPostInit must have accepted the component before a point is asked for, which
 * IsSet tells.
 */
#include "warloom/entities/attack/range/AttackTargetPositionGetter.h"

#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/selection/contracts/IEntitySelection.h"

namespace Warloom {

void AttackTargetPositionGetter::OnEntityPostInit(IGameManager& gameMgr, IEntity& entity) {
    auto& logger = *gameMgr.GetService<IGameLoggingService>();
    if (!As<IFactionEntity>(&entity)) {
        logger.LogError(Format("[{0}] This component must be attached to parent or a child object of of an "
                               "entity of type 'IFactionEntity'",
                               ClassName()),
                        this);
    } else if (!MissingField().empty()) {
        logger.LogError(Format("[{0}] The '{1}' must be assigned!", ClassName(), MissingField()), this);
    } else {
        // Set only after both checks pass, so a component that logged an error stays unset.
        factionEntity = As<IFactionEntity>(&entity);
    }
}

void FactionEntityAttackTargetGetter::Describe(Engine::Class<FactionEntityAttackTargetGetter>& type) {
    type.Base<Engine::Component>();
    type.Field("attackTargetPosition", &FactionEntityAttackTargetGetter::attackTargetPosition);
    type.Field("offset", &FactionEntityAttackTargetGetter::offset);
}

void FactionEntityClosestAttackPositionGetter::Describe(
    Engine::Class<FactionEntityClosestAttackPositionGetter>& type) {
    type.Base<Engine::Component>();
    type.Field("attackPositions", &FactionEntityClosestAttackPositionGetter::attackPositions);
}

std::string_view FactionEntityClosestAttackPositionGetter::MissingField() const {
    return WarloomHelper::IsValid(attackPositions) ? "" : "Attack Positions";
}

Vector3 FactionEntityClosestAttackPositionGetter::GetAttackTargetPosition(const IEntity* source) const {
    // With no attacker to measure from, the selection's position serves, or this component's own
    // if the entity has no selection. This path needs `factionEntity` to be set.
    if (!Engine::Exists(source)) {
        const IEntitySelection* selection = factionEntity->Selection();
        return (selection ? selection->Object() : Object()).Position();
    }
    const Vector3 origin = source->Object().Position();
    // Squared distances give the same order without a square root; of equally near points the
    // first in the list wins.
    const auto nearest = std::ranges::min_element(attackPositions, {}, [&](const Ref<SceneObject>& point) {
        return Engine::SqrDistance(origin, point->Position());
    });
    // An empty list yields the attacker's own position instead of reading past the end.
    return nearest != attackPositions.end() ? (*nearest)->Position() : origin;
}

} // namespace Warloom
