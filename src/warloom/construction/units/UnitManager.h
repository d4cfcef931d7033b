#pragma once

#include "warloom/construction/contracts/IUnitManager.h"

namespace Warloom {

class UnitManager final : public virtual IUnitManager {
public:
    static void Describe(Engine::Class<UnitManager>& type);

    void Init(IGameManager& manager) override;

    const std::vector<Ref<IUnit>>& AllUnits() const override { return allUnits; }
    const std::vector<Ref<IUnit>>& FreeUnits() const override { return freeUnits; }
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

    std::vector<Ref<SceneObject>> preSpawnedFreeUnits;
    Color freeUnitColor = Color::Black;
    Ref<Engine::AnimatorOverrideController> defaultAnimController;

    std::vector<Ref<IUnit>> allUnits;
    std::vector<Ref<IUnit>> freeUnits;
    IGameManager* gameMgr = nullptr;
    IInputManager* inputMgr = nullptr;
    IUnitSquadManager* squadMgr = nullptr;
};

} // namespace Warloom
