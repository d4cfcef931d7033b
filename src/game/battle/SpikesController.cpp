/*
 * Runs a coroutine that, outside the arena, strikes random player units near the enemies' spawn
 * line. The battle level sets the number of strikes in a volley, their damage, the pause between
 * volleys and the size of the spike. Each strike picks its victim anew from the units present, so
 * one unit can be hit twice in a volley and a unit that has gone is not hit.
 */
#include "game/battle/SpikesController.h"

#include "engine/animation/Animator.h"
#include "game/battle/BattleController.h"
#include "game/battle/EnemiesController.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/kinds/Unit.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/helpers/Lists.h"

namespace Game {

namespace {
constexpr int Reach = 10; ///< From where enemies appear, towards the player.
constexpr float SecondsBetweenStrikes = 0.2F;
constexpr float SecondsBetweenLooks = 1;

float levelsAboveFirst() {
    return static_cast<float>(BattleController::battleLevel() - 1);
}
// Integer division gives one strike for every ten levels above the first: none up to level 10, one
// at level 11, two at level 21.
int spikesSum() {
    return (BattleController::battleLevel() - 1) / 10;
}
// At level 21 this is 1 + 0.1 * 20 = 3.
int damage() {
    return Engine::RoundToInt(1 + 0.1F * levelsAboveFirst());
}
float spikesDelay() {
    return 10 - 0.01F * levelsAboveFirst();
}
} // namespace

void SpikesController::Describe(Engine::Class<SpikesController>& type) {
    type.Field("spikeTemplate", &SpikesController::spikeTemplate).Required();
}

void SpikesController::startCheck() {
    if (!BattleController::instance->isArena) {
        checkRoutine = StartRoutine(check());
    }
}

Routine SpikesController::check() const {
    for (float delay = SecondsBetweenLooks;;) {
        // The exchange puts the short wait back, so a look that finds nobody is repeated after a
        // second; only a strike lengthens the next wait.
        co_await Engine::Seconds(std::exchange(delay, SecondsBetweenLooks));
        for (int i = 0; i < spikesSum(); ++i) {
            Warloom::Unit* victim = pickVictim();
            if (!victim) {
                break;
            }
            strike(*victim, i);
            // The last strike decides the pause: two strikes at level 21 leave 9.8 - 0.1 = 9.7
            // seconds.
            delay = spikesDelay() - 0.1F * static_cast<float>(i);
            co_await Engine::Seconds(SecondsBetweenStrikes);
        }
    }
}

Warloom::Unit* SpikesController::pickVictim() {
    const auto threshold = static_cast<float>(EnemiesController::ySpawn() - Reach);
    auto candidates = Warloom::WarloomHelper::Present(BattleController::instance->playerUnits);
    // A unit exactly on the threshold is spared.
    std::erase_if(candidates,
                  [&](const Warloom::Unit* unit) { return unit->Object().Position().z <= threshold; });
    return candidates.empty() ? nullptr
                              : candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))];
}

void SpikesController::strike(Warloom::Unit& victim, int index) const {
    SceneObject& spike =
        Engine::Instantiate(*spikeTemplate, victim.Object().Position(), victim.Object().Rotation());
    spike.Child(index % 2).SetActive(true);
    spike.SetLocalScale(spike.LocalScale() * (0.65F + 0.005F * levelsAboveFirst()));

    const Ref<Warloom::Unit> hive = EnemiesController::instance->buildingEnemy;
    // At level 21, armour 1 gives 1 - 3 = -2, and armour 5 gives +2.
    victim.Health()->Add({victim.Health()->Armor() - damage(), hive}); // Deliberately, thick armour heals.
    if (const SceneObject* body = hive ? hive->Object().Find("Build02") : nullptr) {
        Ref(body->GetComponent<Engine::Animator>())->Play("Build2_StartAttack");
    }
}

} // namespace Game
