#pragma once

#include "warloom/construction/contracts/IUnitManager.h"

namespace Warloom {

class UnitManager final : public virtual IUnitManager {
public:
    static void Describe(Engine::Class<UnitManager>& type);

    void Init(IGameManager& manager) override;

    const std::vector<Ref<IUnit>>& AllUnits() const override { return Present(allUnits); }
    const std::vector<Ref<IUnit>>& FreeUnits() const override { return Present(freeUnits); }
    Color FreeUnitColor() const override { return freeUnitColor; }
    Engine::AnimatorOverrideController* DefaultAnimController() const override {
        return defaultAnimController;
    }

    ErrorMessage CreateUnit(IUnit& unitTemplate, Vector3 spawnPosition, Quaternion spawnRotation,
                            const InitUnitParameters& initParams) override;
    std::vector<IUnit*> CreateUnitLocal(IUnit& unitTemplate, Vector3 spawnPosition, Quaternion spawnRotation,
                                        const InitUnitParameters& initParams) override;

private:
    void InitPreSpawnedFreeUnits();
    void HandleUnitInitiatedGlobal(IUnit& unit);
    void HandleUnitDeadGlobal(IUnit& unit);
    /// Rid of the units that were cleared away without a death. A death does not do it, as telling them
    /// reads every unit's liveness, each a miss of the cache in a battle of thousands.
    static const std::vector<Ref<IUnit>>& Present(std::vector<Ref<IUnit>>& units);

    std::vector<Ref<SceneObject>> preSpawnedFreeUnits;
    Color freeUnitColor = Color::Black;
    Ref<Engine::AnimatorOverrideController> defaultAnimController;

    mutable std::vector<Ref<IUnit>> allUnits;
    mutable std::vector<Ref<IUnit>> freeUnits;
    IGameManager* gameMgr = nullptr;
    IInputManager* inputMgr = nullptr;
    IUnitSquadManager* squadMgr = nullptr;
};

} // namespace Warloom
