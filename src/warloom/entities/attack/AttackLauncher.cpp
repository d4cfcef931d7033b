/*
 * Plays out one iteration of an attack as a log of launches. Trigger either deals the damage at
 * once or fills the log from a plan or the launch type; Update then takes the entries through
 * their pre delay, launch and post delay. The end of the last entry leads to Complete, which runs
 * the callback and then empties the log through Reset. Reset called by itself abandons the
 * iteration without running the callback.
 */
#include "warloom/entities/attack/AttackLauncher.h"

#include "warloom/entities/attack/AttackDamage.h"
#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/match/helpers/Orders.h"

namespace Warloom {

void AttackLauncher::Describe(Engine::Class<AttackLauncher>& type) {
    type.Field("useAttackObjects", &AttackLauncher::useAttackObjects);
    type.Field("launchType", &AttackLauncher::launchType);
    type.Field("sources", &AttackLauncher::sources);
    type.Field("attackIterationLaunchEvent", &AttackLauncher::attackIterationLaunchEvent);
}

void AttackLauncher::OnInit() {
    attackMgr = gameMgr->GetService<IAttackManager>();
    int index = 0;
    for (AttackObjectSource& source : sources) {
        source.Init(*gameMgr->GetService<IGameLoggingService>(), *sourceAttackComp, index++);
    }
}

void AttackLauncher::Trigger(std::function<void()> onComplete,
                             std::span<const AttackObjectLaunchLogInput> plan) {
    // Has to hold a function: Complete calls it unchecked, and an empty std::function throws.
    launchCompleteCallback = std::move(onComplete);
    if (!useAttackObjects) {
        const TargetData<IFactionEntity> target = sourceAttackComp->Target();
        sourceAttackComp->Damage().Trigger(target.instance,
                                           WarloomHelper::GetAttackTargetPosition(*sourceAttackComp, target));
        Complete();
        return;
    }
    firstOpenEntry = 0;
    for (const AttackObjectLaunchLogInput& planned : plan) {
        if (WarloomHelper::IsValidIndex(planned.sourceIndex, sources)) {
            Append(planned.sourceIndex, planned.isLastLaunch);
            launchLog.back().preDelayTimer.Reload(planned.preDelayTimer);
            launchLog.back().postDelayTimer.Reload(planned.postDelayTimer);
        }
    }
    // Only an empty plan falls back to the launch type. A plan whose indexes are all out of range
    // leaves the log empty and completes at once, as does a launcher without sources.
    if (plan.empty() && !sources.empty()) {
        PlanByLaunchType();
    }
    if (launchLog.empty()) {
        Complete();
    }
}

void AttackLauncher::PlanByLaunchType() {
    const int count = static_cast<int>(sources.size());
    switch (launchType) {
    case AttackObjectLaunchType::random: Append(Engine::Random::Range(0, count), true); break;
    case AttackObjectLaunchType::inOrder: Append(0, false); break;
    case AttackObjectLaunchType::simultaneous:
        for (int i = 0; i < count; ++i) {
            Append(i, false);
        }
        break;
    }
}

void AttackLauncher::Append(int sourceIndex, bool isLastLaunch) {
    const AttackObjectSource& source = sources[static_cast<std::size_t>(sourceIndex)];
    // Update takes a pre delay below zero to mean that the entry has fired, so a negative setting
    // is raised to 0; otherwise its source would never launch.
    launchLog.push_back({
        .sourceIndex = sourceIndex,
        .preDelayTimer = TimeModifiedTimer(std::max(source.preDelayTime, 0.0F)),
        .postDelayTimer = TimeModifiedTimer(source.postDelayTime),
        .isLastLaunch = isLastLaunch,
    });
}

void AttackLauncher::Update() {
    // By index: a launch calls out, which may empty the log, and a finished entry may append the next.
    for (std::size_t i = firstOpenEntry; i < launchLog.size(); ++i) {
        // Not to be used after Fire or FinishEntry, which may empty or grow the log and leave this
        // reference dangling.
        AttackObjectLaunchLog& entry = launchLog[i];
        if (entry.preDelayTimer.CurrValue() >= 0) {
            if (!entry.preDelayTimer.ModifiedDecrease()) {
                return;
            }
            Fire(i);
        } else if (!entry.postDelayTimer.ModifiedDecrease() || FinishEntry(i)) {
            return;
        }
    }
}

void AttackLauncher::Fire(std::size_t entryIndex) {
    const std::uint32_t resetsBefore = resets;
    AttackObjectLaunchLog entry = launchLog[entryIndex];
    entry.attackObject =
        sources[static_cast<std::size_t>(entry.sourceIndex)].Launch(*attackMgr, *sourceAttackComp);
    // Stored before the events, so that a Reset from one of their handlers finds the projectile.
    // If Launch itself led to a Reset, the index no longer stands for this entry, and only the
    // copy goes on to the handlers.
    if (resets == resetsBefore) {
        launchLog[entryIndex] = entry;
    }
    attackIterationLaunchEvent.Invoke();
    AttackLaunched.Raise(*this, {entry});
}

bool AttackLauncher::FinishEntry(std::size_t entryIndex) {
    // With three sources in order, the log grows through 0, 1 and 2: a finished entry appends the
    // next, and source 2 ends the iteration because 3 is past the last index.
    const int nextSource = launchLog[entryIndex].sourceIndex + 1;
    if (!launchLog[entryIndex].isLastLaunch && nextSource < std::ssize(sources)) {
        if (launchType == AttackObjectLaunchType::inOrder) {
            Append(nextSource, false);
            firstOpenEntry = entryIndex + 1;
        }
        if (entryIndex + 1 < launchLog.size()) {
            return false;
        }
    }
    Complete();
    return true;
}

void AttackLauncher::Complete() {
    launchCompleteCallback();
    Reset();
}

void AttackLauncher::Reset() {
    ++resets;
    // Each entry is popped before Deactivate, so that a Reset nested in that call does not meet
    // the same projectile again.
    while (!launchLog.empty()) {
        IAttackObject* launched = launchLog.back().attackObject;
        launchLog.pop_back();
        // Being pooled, it may be somebody else's by now.
        if (launched && launched->InDelay() && launched->Data().source == sourceAttackComp) {
            launched->Deactivate(false);
        }
    }
}

} // namespace Warloom
