#pragma once

#include "warloom/entities/attack/AttackObjectSource.h"
#include "warloom/entities/attack/AttackSubComponent.h"
#include "warloom/entities/contracts/AttackObjectLaunchLog.h"

#include <span>

namespace Warloom {

struct AttackLaunchEventArgs;

enum class AttackObjectLaunchType { random = 0, inOrder = 1, simultaneous = 2 };

/// Runs one iteration of an attack: it strikes at once, or fires its sources after their delays.
class AttackLauncher final : public AttackSubComponent {
public:
    static void Describe(Engine::Class<AttackLauncher>& type);

    [[nodiscard]] const std::vector<AttackObjectSource>& Sources() const { return sources; }
    /// The launches of the iteration under way.
    [[nodiscard]] const std::vector<AttackObjectLaunchLog>& LaunchLog() const { return launchLog; }

    /// Starts an iteration, by `plan` unless that is empty. `onComplete` may run before this returns.
    void Trigger(std::function<void()> onComplete, std::span<const AttackObjectLaunchLogInput> plan = {});
    /// Once a frame.
    void Update();
    /// Whether Update has nothing to do: no launch of an iteration is waiting.
    [[nodiscard]] bool IsIdle() const { return firstOpenEntry >= launchLog.size(); }
    /// Abandons the iteration, and with it the projectiles that have not yet left.
    void Reset();

    Event<AttackLauncher&, const AttackLaunchEventArgs&> AttackLaunched;

private:
    void OnInit() override;
    void PlanByLaunchType();
    void Append(int sourceIndex, bool isLastLaunch);
    void Fire(std::size_t entryIndex);
    /// Answers whether that was the end of the iteration.
    bool FinishEntry(std::size_t entryIndex);
    void Complete();

    bool useAttackObjects = true;
    AttackObjectLaunchType launchType = AttackObjectLaunchType::inOrder;
    std::vector<AttackObjectSource> sources;
    CallbackList<> attackIterationLaunchEvent;

    std::vector<AttackObjectLaunchLog> launchLog;
    std::size_t firstOpenEntry = 0;
    std::uint32_t resets = 0; ///< Tells whether the iteration was abandoned during a call.
    std::function<void()> launchCompleteCallback;
    IAttackManager* attackMgr = nullptr;
};

} // namespace Warloom
