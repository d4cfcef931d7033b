/*
 * Gives a faction entity its aim point, announces its health changes and death, and deals it
 * damage over time. OnEntityHealthInit must run before anything is announced, as it fills the
 * reference that the announcements dereference. Damage over time is stored as handlers, which
 * OnFrame turns into negative Add calls.
 */
#include "warloom/entities/health/FactionEntityHealth.h"

#include "warloom/entities/contracts/IAttackTargetPositionGetter.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/entities/health/SaturatedInt.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/selection/contracts/IEntitySelection.h"

namespace Warloom {

void FactionEntityHealth::Describe(Engine::Class<FactionEntityHealth>& type) {
    type.Base<EntityHealth>();
    type.Field("canBeAttacked", &FactionEntityHealth::canBeAttacked);
    type.Field("attackTargetPosition", &FactionEntityHealth::attackTargetPosition);
}

void FactionEntityHealth::OnEntityHealthInit() {
    factionEntity = As<IFactionEntity>(GetEntity());
    attackTargetPositionGetter = GetEntity()->GetComponentInChildren<IAttackTargetPositionGetter>();
}

// Falls back step by step: a getter part that is set, then the assigned object, then the
// selection's object, and last the entity's own object.
Vector3 FactionEntityHealth::GetAttackTargetPosition(const IEntity* source) const {
    if (attackTargetPositionGetter && attackTargetPositionGetter->IsSet()) {
        return attackTargetPositionGetter->GetAttackTargetPosition(source);
    }
    if (attackTargetPosition) {
        return attackTargetPosition->Position();
    }
    const IEntitySelection* selection = GetEntity()->Selection();
    return (selection ? selection->Object() : Object()).Position();
}

ErrorMessage FactionEntityHealth::CanAdd(const HealthUpdateArgs& updateArgs) const {
    // A dead entity skips this answer, so that the base check gives the reason for the refusal.
    if (!IsDead() && updateArgs.value < 0 && !CanDecrease()) {
        return ErrorMessage::healthNoDecrease;
    }
    return EntityHealth::CanAdd(updateArgs);
}

void FactionEntityHealth::OnHealthUpdated(const HealthUpdateArgs& args) {
    globalEvent->RaiseFactionEntityHealthUpdatedGlobal(*factionEntity, args);
}

void FactionEntityHealth::OnDestroyed(const DeadEventArgs& args) {
    globalEvent->RaiseFactionEntityDeadGlobal(*factionEntity, args);
}

void FactionEntityHealth::AddDamageOverTime(DamageOverTimeData nextDOTData, int damage, IEntity* source,
                                            float initialCycleDuration) {
    dotHandlers.emplace_back(nextDOTData, damage, source, initialCycleDuration);
    // A unit's health rests in the frame's pass while it has none; one woken before the pass reaches it
    // ticks in this frame, as it would have had it never rested.
    WakeInPass(Engine::FramePass::frame);
}

void FactionEntityHealth::OnFrame() {
    // By index, and only those that are there now: what a tick sets off may add more.
    for (std::size_t i = 0, count = dotHandlers.size(); i < count; ++i) {
        if (dotHandlers[i].Update()) {
            // Negates in 64 bits, as the lowest int has no positive counterpart in 32. Both
            // arguments are read before Add runs, which may grow the vector and move its handlers.
            Add({SaturatedInt(-std::int64_t{dotHandlers[i].Damage()}), dotHandlers[i].Source()});
        }
    }
    // Ended handlers go only after the loop, since erasing inside it would shift the indexes still
    // to be visited.
    std::erase_if(dotHandlers, [](const DamageOverTimeHandler& handler) { return handler.HasEnded(); });
}

} // namespace Warloom
