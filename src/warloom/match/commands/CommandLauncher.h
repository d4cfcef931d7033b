#pragma once

#include "warloom/match/contracts/CommandInput.h"

namespace Warloom {

class EntityKeys;
class SpawnableTemplates;
struct SetTargetInputData;

/// Turns a command back into a call of the `Local` operation that it stands for, and drops the result. A
/// command may come from another machine: whatever does not fit is logged and changes nothing.
class CommandLauncher {
public:
    CommandLauncher(const EntityKeys& keys, const SpawnableTemplates& templates)
        : keys(keys), templates(templates) {}

    void Init(IGameManager& manager, IInputManager& pipeline);
    void Launch(const CommandInput& input) const;

private:
    void LaunchCreation(const CommandInput& input, IEntity& source) const;
    void LaunchOnEntity(const CommandInput& input, IEntity& source) const;
    void LaunchOnGroup(const CommandInput& input) const;
    void LaunchOnHealth(const CommandInput& input, IEntity& source) const;
    void LaunchOnMatch(const CommandInput& input) const;

    template <class Kind, class Parameters, class Service, class Create>
    void CreateEntity(const CommandInput& input, IEntity& source, Service* service, Create create) const;
    void MoveOne(const CommandInput& input, IEntity& source) const;
    template <class Order> void Move(const CommandInput& input, Order order) const;
    template <class Order> void Attack(const CommandInput& input, Order order) const;

    [[nodiscard]] IEntity* FindSource(const CommandInput& input) const;
    [[nodiscard]] SetTargetInputData ToRequest(const CommandInput& input, int flags) const;

    const EntityKeys& keys;
    const SpawnableTemplates& templates;
    IGameManager* gameMgr = nullptr;
    IInputManager* inputMgr = nullptr;
    IUnitManager* unitMgr = nullptr;
    IBuildingManager* buildingMgr = nullptr;
    IResourceManager* resourceMgr = nullptr;
    IMovementManager* mvtMgr = nullptr;
    IAttackManager* attackMgr = nullptr;
    ITimeModifier* timeModifier = nullptr;
};

} // namespace Warloom
