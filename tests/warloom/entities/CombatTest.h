/*
 * A fixture layer over MatchTest for tests of fights: it writes attack overrides, records hits and
 * steps the match until a hit or a shot happens. The waiting helpers return whether the event came
 * in time, so callers have to check the result.
 */
#pragma once

#include "warloom/MatchTest.h"
#include "warloom/entities/attack/UnitAttack.h"
#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/entities/contracts/IAttackObject.h"
#include "warloom/movement/contracts/IMovementComponent.h"

namespace Testing {

/// Adds what tests of fights keep asking.
class CombatTest : public MatchTest {
protected:
    /// For a variant of Soldier or Archer that attacks only when it is told to. More fields may follow.
    static std::string Ordered(std::string_view attackFields = {}) {
        // Doubled braces come out of Format as single ones. Without extra fields the mapping ends
        // in a comma, which YAML allows.
        return Format("UnitAttack: {{targetFinderData: {{enabled: false}}, {0} }}", attackFields);
    }
    static FactionEntityAttack& AttackOf(const IEntity* entity) { return Part<FactionEntityAttack>(*entity); }
    static float DistanceBetween(const IEntity* a, const IEntity* b) {
        return Engine::Distance(a->Object().Position(), b->Object().Position());
    }

    /// Collects the times at which the entity loses health.
    void RecordHits(const IEntity* victim, std::vector<double>& times) {
        // Gains raise the same event, so the sign decides. The vector is captured by reference and
        // has to outlive the subscription.
        victim->Health()->EntityHealthUpdated.Subscribe(&listener,
                                                        [&times](IEntity&, const HealthUpdateArgs& args) {
                                                            if (args.value < 0) {
                                                                times.push_back(Engine::Time::Now());
                                                            }
                                                        });
    }
    [[nodiscard]] bool StepUntilHurt(const Ref<IEntity>& victim, double seconds = 3) {
        // Compares with the health at the time of the call, so a gain ends the wait as well as a
        // loss.
        const int before = HealthOf(victim);
        return StepUntil([&] { return HealthOf(victim) != before; }, seconds);
    }
    int ProjectilesInFlight() {
        int count = 0;
        // Attack objects are grouped by code, and the total is the sum over the groups.
        for (const auto& [code, projectiles] : Service<IAttackManager>().ActiveAttackObjects()) {
            count += static_cast<int>(projectiles.size());
        }
        return count;
    }
    [[nodiscard]] bool StepUntilShot() {
        // A projectile that is already in flight satisfies this at once.
        return StepUntil([this] { return ProjectilesInFlight() > 0; }, 3);
    }
};

} // namespace Testing
